#pragma once

#include "core/startup/initialisation_object.h"
#include "presentation/facade_type_map.h"
#include "presentation/pools/object_spawner.h"

namespace GameDefines {

enum class ESpawnObjectType { NULL_, SOUND_EFFECT_AT_POS };
VELTO_ENUM(ESpawnObjectType, NULL_, SOUND_EFFECT_AT_POS)

}  // namespace GameDefines

namespace VeltoEngine {

// The start-up job through which objects are spawned by type, without knowing the spawner. It is found through Facades,
// and can stand in as a spawner's owner, one that does nothing.
class ObjectSpawnFacade : public InitialisationObject, public ObjectSpawner::IOwner {
 public:
  using Type = GameDefines::ESpawnObjectType;

  struct ObjectTypeInfo {
    Type _type = Type::NULL_;
    Handle<ObjectSpawner> _spawner;

    VELTO_RECORD(ObjectTypeInfo, _type, _spawner)
  };

  void startInitialising() override;
  // For use without the start-up queue.
  void Initialize() { InitializeSpawners(); }
  const ObjectTypeInfo* GetObjectTypeInfo(Type type) const { return _objectTypeDict.Find(type); }

  // As the spawner's own calls. They warn and do nothing before start-up, or for a type without a spawner.
  Handle<SceneObject> Spawn(Type type, Vector3 position);
  void Spawn(Type type, int count, Vector3 position, const ObjectSpawner::DOnSpawned& onSpawned = {});
  void Spawn(Type type, int count, ObjectSpawner::ISpawnPoints* spawnPoints,
             const ObjectSpawner::DOnSpawned& onSpawned = {});
  void DespawnAll(Type type);
  // Of every listed spawner, at any time.
  void DespawnAll();

  void OnSpawned(SceneObject&) override {}
  void OnDespawn(SceneObject&) override {}
  bool IsWantDespawn(SceneObject&) override { return false; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static constexpr std::string_view LOG_TAG = "[ObjectSpawnFacade] ";

  void InitializeSpawners() { _objectTypeDict.Initialize(); }

  std::vector<ObjectTypeInfo> _objectTypes;
  FacadeTypeMap<ObjectTypeInfo, &ObjectTypeInfo::_spawner> _objectTypeDict{
      *this,
      _objectTypes,
      {"[ObjectSpawnFacade] Not initialized", "[ObjectSpawnFacade] No info for object type: ",
       "[ObjectSpawnFacade] No spawner for object type: ", "[ObjectSpawnFacade] Object type ", " is duplicate",
       " has no spawner"}};

  VELTO_REFLECT(ObjectSpawnFacade, InitialisationObject, _objectTypes)
};

}  // namespace VeltoEngine
