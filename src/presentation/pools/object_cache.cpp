/*
 * Keeps copies of one prefab and hands out inactive ones in turn, adding a copy when the search
 * finds none. An object's own active flag tells whether it is free, so a caller takes an instance
 * by activating it and gives it back by deactivating it.
 */
#include "presentation/pools/object_cache.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "presentation/pools/prefab_spawner.h"

void ObjectCache::Initialize(SceneObject& spawnerObject, int count) {
  // Created before the loop, which parents each new copy to it.
  group = SceneObject::Create(prefab->Name() + " cache", spawnerObject);
  for (int i = 0; i < count; ++i) incrementCacheSize();
}

void ObjectCache::incrementCacheSize() {
  if (const Handle<SceneObject> instance = AddInactiveInstance()) instance->SetParent(group);
}

Handle<SceneObject> ObjectCache::GetNextObjectInCache() {
  Handle<SceneObject> instance = FindFreeInstance();
  if (!instance && prefab) {
    Log::Warning(Format(
        "PrefabSpawner ObjectCache: Cache size for [{}] exceeded! Instantiating and increasing cache size to [{}]",
        prefab->Name(), cacheSize() + 1));
    instance = AddInactiveInstance();
  }
  // Leaves the group but is still inactive; activating it is up to the caller.
  if (instance) instance->SetParent(nullptr);
  // Starts the next search at a later entry, so that an instance not yet activated is not offered
  // again at once while others are free.
  MoveIndexBy(1);
  return instance;
}

void ObjectCache::clearCache() {
  for (; !objects.empty(); objects.pop_back()) {
    // Done before Destroy, while the handle still refers to a live object.
    PrefabSpawner::removeObjectFromTaglist(objects.back());
    if (objects.back()) objects.back()->Destroy();
  }
  if (group) group->Destroy();
  cacheIndex = 0;
  prefab = nullptr;
}

Handle<SceneObject> ObjectCache::AddInactiveInstance() {
  if (!prefab) return nullptr;
  const Handle<SceneObject> instance = Instantiate(*prefab);
  objects.push_back(instance);
  if (instance) instance->SetActive(false);
  return instance;
}

// Dropping a destroyed entry uses up a step and shortens the search, so a free instance can be overlooked.
Handle<SceneObject> ObjectCache::FindFreeInstance() {
  for (size_t steps = 0; steps < objects.size(); ++steps) {
    const Handle<SceneObject> candidate = objects[cacheIndex];
    if (candidate && !candidate->IsActiveSelf()) return candidate;
    if (!candidate) objects.erase(objects.begin() + cacheIndex);
    // An erase slides the following entry into this slot, so the index stays where it is.
    MoveIndexBy(candidate ? 1 : 0);
  }
  return nullptr;
}
