/*
 * Passes spawn and despawn calls, keyed by object type, to the spawner listed for that type.
 * Start-up fills the type map from the list, and each call that names a type looks its spawner up
 * there. Creation registers the object with Facades and destruction replaces it there with null.
 */
#include "presentation/pools/object_spawn_facade.h"

#include "core/services/facades.h"

namespace VeltoEngine {

void ObjectSpawnFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  Initialize();
  _currentState = InitialisationState::FINISHED;
}

Handle<SceneObject> ObjectSpawnFacade::Spawn(Type type, Vector3 position) {
  const Handle<ObjectSpawner> spawner = _objectTypeDict.ServerOrWarn(type);
  return spawner ? spawner->SpawnObject(position) : nullptr;
}

void ObjectSpawnFacade::Spawn(Type type, int count, Vector3 position, const ObjectSpawner::DOnSpawned& onSpawned) {
  if (const auto spawner = _objectTypeDict.ServerOrWarn(type)) spawner->SpawnObjects(count, position, onSpawned);
}

void ObjectSpawnFacade::Spawn(Type type, int count, ObjectSpawner::ISpawnPoints* spawnPoints,
                              const ObjectSpawner::DOnSpawned& onSpawned) {
  if (const auto spawner = _objectTypeDict.ServerOrWarn(type)) spawner->SpawnObjects(count, spawnPoints, onSpawned);
}

void ObjectSpawnFacade::DespawnAll(Type type) {
  if (const auto spawner = _objectTypeDict.ServerOrWarn(type)) spawner->DespawnAll();
}

// Walks the list instead of the type map, so it does not depend on Initialize having run. Entries
// without a spawner are passed over silently.
void ObjectSpawnFacade::DespawnAll() {
  for (const ObjectTypeInfo& info : _objectTypes) {
    if (info._spawner) info._spawner->DespawnAll();
  }
}

void ObjectSpawnFacade::OnCreated() {
  InitialisationObject::OnCreated();
  Facades<ObjectSpawnFacade>::Register(this);
}

void ObjectSpawnFacade::OnDestroyed() {
  Facades<ObjectSpawnFacade>::Register(nullptr);
  InitialisationObject::OnDestroyed();
}

}  // namespace VeltoEngine
