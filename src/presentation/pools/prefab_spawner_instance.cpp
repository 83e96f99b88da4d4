/*
 * Keeps one ObjectCache for each template and remembers by id which cache an object came from.
 * Spawn finds or adds the cache, takes an object, notes it and switches it on; Destroy uses the
 * note to park the object again. The routines hold handles or shared pointers and test them again
 * after each wait, because the spawner, a group or a template may go between frames.
 */
#include "presentation/pools/prefab_spawner_instance.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "presentation/pools/object_cache.h"
#include "presentation/pools/prefab_spawner.h"

// Has to run before a cache is added, since AddCache dereferences spawnerGroup.
void PrefabSpawnerInstance::initialise() {
  spawnerGroup = Owner();
  activeCachedObjects.clear();
  CoreHooks::Current().objectRecycler = this;
}

Handle<SceneObject> PrefabSpawnerInstance::Spawn(Handle<SceneObject> prefab, Vector3 position, Quaternion rotation) {
  if (!prefab) {
    if (Application::IsDevelopmentBuild()) Log::Warning("Cannot spawn null prefab");
    return nullptr;
  }
  std::shared_ptr<ObjectCache> cache = FindCache(prefab);
  if (!cache) cache = AddCache(*prefab, 1);
  const Handle<SceneObject> instance = cache->GetNextObjectInCache();
  if (!instance) return nullptr;

  // Noted first, since it may hand itself back as it is enabled.
  activeCachedObjects.try_emplace(instance.Id(), CachedObjectData{cache});
  // Placed before it is switched on, so that code run on waking sees the final pose.
  instance->SetPose(position, rotation);
  instance->SetActive(true);
  return instance;
}

// An id without a note was never spawned here, and its object is destroyed. The note holds its
// cache weakly, so it does not keep a removed cache alive; in that case the object is only
// switched off where it is.
void PrefabSpawnerInstance::Destroy(Handle<SceneObject> object) {
  if (!object) return;
  const auto found = activeCachedObjects.find(object.Id());
  if (found == activeCachedObjects.end()) return object->Destroy();
  const std::shared_ptr<ObjectCache> cache = found->second.cacheObjectBelongsTo.lock();
  if (cache && cache->Group()) object->SetParent(cache->Group());
  object->SetActive(false);
}

void PrefabSpawnerInstance::EmptyObjectFromCache(Handle<SceneObject> prefab) {
  if (const std::shared_ptr<ObjectCache> cache = prefab ? FindCache(prefab) : nullptr) {
    Log::Message(Format("Removing object cache for [{}]", prefab->Name()));
    RemoveCache(cache);
  }
}

int PrefabSpawnerInstance::NumObjectsCached() const {
  int count = 0;
  for (const auto& cache : caches) count += cache->cacheSize();
  return count;
}

Routine PrefabSpawnerInstance::Fill(Handle<PrefabSpawnerInstance> spawner, Handle<SceneObject> prefab,
                                    int minimumCount) {
  if (!spawner || !prefab) co_return;
  std::shared_ptr<ObjectCache> cache = spawner->FindCache(prefab);
  if (cache && cache->cacheSize() >= minimumCount) co_return;
  if (!cache) cache = spawner->AddCache(*prefab, 0);
  Routine filling = prePopulateCache(std::move(cache), minimumCount);
  co_await std::move(filling);
}

// Adds before it compares, so a new cache gets one instance even for a minimum of 0. Growing from
// 3 to 5 takes two frames.
Routine PrefabSpawnerInstance::prePopulateCache(std::shared_ptr<ObjectCache> cache, int minimumCount) {
  if (Application::IsDevelopmentBuild()) {
    Log::Message(Format("PrefabSpawnerInstance: Increasing cache for [{}] from [{}] => [{}]", cache->Prefab()->Name(),
                        cache->cacheSize(), minimumCount));
  }
  do {
    co_await EndOfFrame{};
    // The shared pointer keeps the cache alive over the wait, but not its group or template.
    if (!cache->Group() || !cache->Prefab()) co_return;
    cache->incrementCacheSize();
  } while (cache->cacheSize() < minimumCount);
}

// Works on a copy of the list, because RemoveCache shrinks the original and other code may add to
// it between frames. Caches added meanwhile are left alone. If the spawner goes, the loop ends and
// onComplete is still called.
Routine PrefabSpawnerInstance::Empty(Handle<PrefabSpawnerInstance> spawner, std::function<void()> onComplete) {
  std::vector<std::shared_ptr<ObjectCache>> left;
  if (spawner) left = spawner->caches;
  for (; spawner && !left.empty(); left.pop_back()) {
    spawner->RemoveCache(left.back());
    co_await EndOfFrame{};
  }
  if (onComplete) onComplete();
}

// Goes through the namespace's function and not this class's own Destroy, so that the object
// leaves its tag list too.
void PrefabSpawnerInstance::Recycle(SceneObject& object) { PrefabSpawner::Destroy(object); }

std::shared_ptr<ObjectCache> PrefabSpawnerInstance::FindCache(Handle<SceneObject> prefab) const {
  const auto found = std::ranges::find(caches, prefab, &ObjectCache::Prefab);
  return found == caches.end() ? nullptr : *found;
}

// Listed before it is initialised, so a spawn of the same template during Initialize finds this
// cache instead of adding a second.
std::shared_ptr<ObjectCache> PrefabSpawnerInstance::AddCache(SceneObject& prefab, int count) {
  const auto cache = std::make_shared<ObjectCache>(prefab);
  caches.push_back(cache);
  cache->Initialize(*spawnerGroup, count);
  return cache;
}

// Takes its own reference by value: the cache stays alive while it is cleared and erased, even
// when the list held the last other one.
void PrefabSpawnerInstance::RemoveCache(std::shared_ptr<ObjectCache> cache) {
  cache->clearCache();
  std::erase(caches, cache);
}
