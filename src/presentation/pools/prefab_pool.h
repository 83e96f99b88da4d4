#pragma once

#include <string>
#include <vector>

#include "core/util/object_pool.h"
#include "presentation/pools/object_instantiator.h"
#include "presentation/pools/prefab_pool_base.h"

// A fixed set of instances, made up front and kept under its object. Free ones are inactive, and go out in the order in
// which they came back. One that is destroyed from outside is not replaced.
class PrefabPool : public PrefabPoolBase, public VeltoEngine::IObjectInstantiator {
 public:
  // USE_OLDEST takes the instance that has been out longest, without telling its holder.
  enum class EInstantiateFailedPolicy { FAIL, USE_OLDEST };
  VELTO_NESTED_ENUM(EInstantiateFailedPolicy, FAIL, USE_OLDEST)

  struct PrefabInfo {
    Handle<SceneObject> _prefab;
    int _count = 0;

    VELTO_RECORD(PrefabInfo, _prefab, _count)
  };

  Handle<SceneObject> Instantiate();
  // The instance is active before it is placed.
  Handle<SceneObject> Instantiate(Vector3 position, Quaternion rotation);
  using Component::Destroy;
  void Destroy(Handle<SceneObject> instance) { FreeInstance(instance); }
  // An object that is not out on loan is only deactivated.
  void FreeInstance(Handle<SceneObject> instance);

  // For a tool that stores the scene. Refused while the game is playing.
  bool OfflineCreateInstances();

  // Never takes the oldest, whatever the policy.
  Handle<SceneObject> CreateInstance() override { return AllocateInstance(); }
  void DestroyInstance(Handle<SceneObject> instance) override { FreeInstance(instance); }
  bool _pCanReuseInstances() const override { return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST; }

 private:
  friend class PrefabPoolManager;

  std::string _pLogTag() const { return "[PrefabPool:" + Name() + "] "; }
  void SetUp() override;
  void CreateInstances();
  void AddInstanceOf(SceneObject& prefab, size_t entryIndex);
  void PoolInstances();
  Handle<SceneObject> AllocateInstance();
  Handle<SceneObject> ReallocateOldestInstance();

  std::vector<PrefabInfo> _prefabs;
  std::string _instanceName;  // for every instance, unless empty
  bool _isShuffleInstances = false;
  EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
  std::vector<Handle<SceneObject>> _instances;
  std::optional<ObjectPool<Handle<SceneObject>>> _instancePool;

  VELTO_REFLECT(PrefabPool, PrefabPoolBase, _prefabs, _instanceName, _isShuffleInstances, _onInstantiateFailed,
                _instances)
};
