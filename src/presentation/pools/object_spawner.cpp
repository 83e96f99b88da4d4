/*
 * Takes objects from an instantiator, lists them while they are out, and hands them back when they
 * are despawned. Initialize resolves the configured objects to the interfaces used afterwards.
 * Spawning goes through SpawnObjectInt and despawning through TryDespawn, and both send notices to
 * the object and the owner. A notice may call back into the spawner, so the loops that despawn run
 * over copies, and the list and handles are checked again after notices.
 */
#include "presentation/pools/object_spawner.h"

#include <algorithm>

#include "platform/base/log.h"

namespace VeltoEngine {

void ObjectSpawner::Initialize() {
  Compose();
  if (_objectInstantiatorInt) _isCheckRespawn = _objectInstantiatorInt->_pCanReuseInstances();
}

Handle<SceneObject> ObjectSpawner::SpawnObject(Vector3 position) {
  return IsValidOrWarn() ? SpawnObjectInt(position, {}) : nullptr;
}

void ObjectSpawner::SpawnObjects(int count, Vector3 position, const DOnSpawned& onSpawned) {
  SimpleSpawnPoint point(position);
  SpawnObjects(count, &point, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* spawnPoints, const DOnSpawned& onSpawned) {
  if (!IsValidOrWarn()) return;
  if (!spawnPoints) spawnPoints = _defaultSpawnPointsInt.Get();
  for (int i = 0; i < count; ++i) {
    Vector3 position = Owner().Position();
    if (spawnPoints && !spawnPoints->ChooseSpawnPoint(position))
      return WarnOfFailure("[ObjectSpawner] Failed to choose spawn point");
    // The result is not looked at: an object that cannot be made does not end the batch, whereas a
    // declined position does.
    SpawnObjectInt(position, onSpawned);
  }
}

void ObjectSpawner::DespawnObject(Handle<SceneObject> object) {
  if (_pIsValid() && !TryDespawn(object)) Log::Warning("[ObjectSpawner] Cannot despawn object", object.Get());
}

void ObjectSpawner::DespawnAll() {
  if (!_pIsValid()) return;
  // The copy is needed because TryDespawn erases from _objects while the loop runs. If a notice
  // has already despawned a later object, TryDespawn no longer finds it and returns false.
  for (const ObjectData& data : std::vector(_objects)) TryDespawn(data._sceneObject);
}

void ObjectSpawner::Compose() {
  const auto logError = [&](const char* text) { Log::Error(text, &Owner()); };

  _ownerInt = _owner ? _owner->GetComponent<IOwner>() : nullptr;
  if (_owner && !_ownerInt) logError("[ObjectSpawner] Bad owner");

  _objectInstantiatorInt = ObjectInstantiator::GetObjectInstantiator(_objectInstantiator);
  if (!_objectInstantiatorInt)
    logError(_objectInstantiator ? "[ObjectSpawner] Bad object instantiator"
                                 : "[ObjectSpawner] No object instantiator");

  _defaultSpawnPointsInt = _defaultSpawnPoints ? _defaultSpawnPoints->GetComponent<ISpawnPoints>() : nullptr;
  if (_defaultSpawnPoints && !_defaultSpawnPointsInt) logError("[ObjectSpawner] Bad spawn points");

  _objects.clear();
}

bool ObjectSpawner::IsValidOrWarn() const {
  if (!_pIsValid()) WarnOfFailure("[ObjectSpawner] Cannot spawn objects");
  return _pIsValid();
}

void ObjectSpawner::WarnOfFailure(std::string_view text) const {
  if (_isFailedSpawnError) Log::Warning(text, &Owner());
}

Handle<SceneObject> ObjectSpawner::SpawnObjectInt(Vector3 position, const DOnSpawned& onSpawned) {
  const Handle<SceneObject> object = _pIsValid() ? _objectInstantiatorInt->CreateInstance() : nullptr;
  if (!object) {
    WarnOfFailure("[ObjectSpawner] Failed to instantiate object");
    return nullptr;
  }
  const ObjectData data{object, object->GetComponent<ISpawnObject>()};
  // An instantiator that reuses instances may return an object that is still listed. Its earlier
  // use is then closed with a despawn notice, and it keeps its one entry instead of getting a
  // second.
  if (_isCheckRespawn && IsListed(object)) {
    NotifyDespawn(data);
    if (!IsListed(object)) return nullptr;  // a notice gave it back
  } else {
    _objects.push_back(data);
  }

  if (_objectContainer) object->SetParent(_objectContainer);
  // The handle is tested again before each step, since parenting or a handler may have destroyed
  // the object meanwhile.
  if (object) object->SetPosition(position);
  if (object && _ownerInt) _ownerInt->OnSpawned(*object);
  if (data._spawnObject) data._spawnObject->OnSpawned();
  if (object && onSpawned) onSpawned(*object);
  return object;
}

bool ObjectSpawner::TryDespawn(Handle<SceneObject> object) {
  const auto found = std::ranges::find(_objects, object, &ObjectData::_sceneObject);
  if (found == _objects.end()) return false;

  // It leaves the list first, so that no notice can despawn it again.
  const ObjectData data = *found;
  _objects.erase(found);
  NotifyDespawn(data);

  // A notice may have spawned again and been given this same object. It is then listed anew and in
  // use, so handing it to the instantiator would take it from its new user.
  const bool wasRespawned = _isCheckRespawn && IsListed(object);
  if (object && !wasRespawned && _pIsValid()) _objectInstantiatorInt->DestroyInstance(object);
  return true;
}

void ObjectSpawner::NotifyDespawn(const ObjectData& data) {
  if (data._spawnObject) data._spawnObject->OnDespawn();
  if (data._sceneObject && _ownerInt) _ownerInt->OnDespawn(*data._sceneObject);
}

void ObjectSpawner::UpdateObjects() {
  // Objects destroyed from outside are dropped here without a despawn notice.
  std::erase_if(_objects, [](const ObjectData& data) { return !data._sceneObject; });
  _objectsToAsk = _objects;
  for (const ObjectData& data : _objectsToAsk) {
    // The copy can hold an object that an earlier despawn in this pass destroyed. IsWantDespawn
    // dereferences the handle for the owner, so it must be tested first.
    if (data._sceneObject && IsWantDespawn(data)) TryDespawn(data._sceneObject);
  }
}

bool ObjectSpawner::IsWantDespawn(const ObjectData& data) {
  return (data._spawnObject && data._spawnObject->_pIsWantDespawn()) ||
         (_ownerInt && _ownerInt->IsWantDespawn(*data._sceneObject));
}

bool ObjectSpawner::IsListed(Handle<SceneObject> object) const {
  return object && std::ranges::find(_objects, object, &ObjectData::_sceneObject) != _objects.end();
}

}  // namespace VeltoEngine
