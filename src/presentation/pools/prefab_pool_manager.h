#pragma once

#include <string_view>
#include <unordered_map>

#include "presentation/pools/prefab_pool.h"

// Builds a PrefabPool on a child object for each entry of its list, and hands out their instances by the pool's name,
// which the instances bear too.
class PrefabPoolManager : public PrefabPoolBase {
 public:
  struct PrefabPoolInfo {
    std::string _name;
    std::vector<PrefabPool::PrefabInfo> _prefabs;  // shuffled when there are several
    PrefabPool::EInstantiateFailedPolicy _onInstantiateFailed = PrefabPool::EInstantiateFailedPolicy::FAIL;
    Handle<PrefabPool> _pool;

    VELTO_RECORD(PrefabPoolInfo, _name, _prefabs, _onInstantiateFailed, _pool)
  };

  // A name that no pool has logs an error, here and below.
  Handle<SceneObject> Instantiate(std::string_view poolName);
  Handle<SceneObject> Instantiate(std::string_view poolName, Vector3 position, Quaternion rotation);
  using Component::Destroy;
  void Destroy(std::string_view poolName, Handle<SceneObject> instance);
  // Finds the pool by the instance's name.
  void Destroy(Handle<SceneObject> instance);
  bool CanReuseInstances(std::string_view poolName) const;

  // For a tool that stores the scene. Refused while the game is playing.
  bool OfflineCreatePools();

 private:
  static constexpr std::string_view LOG_TAG = "[PrefabPoolManager] ";
  static constexpr std::string_view POOL_NAME_PREFIX = "PrefabPool_";

  void SetUp() override;
  void CreatePools(bool isOffline);
  PrefabPool& CreatePool(const PrefabPoolInfo& info);
  void DestroyPools(bool isImmediate);
  void RefreshDict();
  Handle<PrefabPool> GetPrefabPool(int32_t nameHash) const;
  // An empty name gives none without the error.
  Handle<PrefabPool> FindPoolOrLog(std::string_view poolName) const;
  void LogError(std::string_view text) const;

  std::vector<PrefabPoolInfo> _pools;
  std::unordered_map<int32_t, Handle<PrefabPool>> _prefabPoolDict;

  VELTO_REFLECT(PrefabPoolManager, PrefabPoolBase, _pools)
};
