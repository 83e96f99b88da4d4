#include "presentation/pools/object_cache.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "presentation/pools/prefab_spawner.h"

ObjectCache::ObjectCache(SceneObject& prefab, SceneObject& spawnerObject)
    : _prefab(prefab), _group(SceneObject::Create(prefab.Name() + " cache", spawnerObject)) {}

void ObjectCache::incrementCacheSize() {
  if (const Handle<SceneObject> instance = AddInactiveInstance()) instance->SetParent(_group);
}

Handle<SceneObject> ObjectCache::GetNextObjectInCache() {
  Handle<SceneObject> instance = FindFreeInstance();
  if (!instance && _prefab) {
    Log::Warning(Format(
        "PrefabSpawner ObjectCache: Cache size for [{}] exceeded! Instantiating and increasing cache size to [{}]",
        _prefab->Name(), cacheSize() + 1));
    instance = AddInactiveInstance();
  }
  if (instance) instance->SetParent(nullptr);
  MoveIndexBy(1);
  return instance;
}

void ObjectCache::clearCache() {
  for (; !_objects.empty(); _objects.pop_back()) {
    PrefabSpawner::removeObjectFromTaglist(_objects.back());
    if (_objects.back()) _objects.back()->Destroy();
  }
  if (_group) _group->Destroy();
  _cacheIndex = 0;
  _prefab = nullptr;
}

Handle<SceneObject> ObjectCache::AddInactiveInstance() {
  if (!_prefab) return nullptr;
  const Handle<SceneObject> instance = Instantiate(*_prefab);
  _objects.push_back(instance);
  if (instance) instance->SetActive(false);
  return instance;
}

// Dropping a destroyed entry uses up a step and shortens the search, so a free instance can be overlooked.
Handle<SceneObject> ObjectCache::FindFreeInstance() {
  for (size_t steps = 0; steps < _objects.size(); ++steps) {
    const Handle<SceneObject> candidate = _objects[_cacheIndex];
    if (candidate && !candidate->IsActiveSelf()) return candidate;
    if (!candidate) _objects.erase(_objects.begin() + _cacheIndex);
    MoveIndexBy(candidate ? 1 : 0);
  }
  return nullptr;
}
