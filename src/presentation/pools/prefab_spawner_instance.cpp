#include "presentation/pools/prefab_spawner_instance.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "presentation/pools/object_cache.h"
#include "presentation/pools/prefab_spawner.h"

void PrefabSpawnerInstance::initialise() {
  _activeCachedObjects.clear();
  CoreHooks::Current().objectRecycler = this;
}

Handle<SceneObject> PrefabSpawnerInstance::Spawn(Handle<SceneObject> prefab, Vector3 position, Quaternion rotation) {
  if (!prefab) {
    if (Application::IsDevelopmentBuild()) Log::Warning("Cannot spawn null prefab");
    return nullptr;
  }
  std::shared_ptr<ObjectCache> cache = FindCache(prefab);
  if (!cache) {
    cache = AddCache(*prefab);
    cache->incrementCacheSize();
  }
  const Handle<SceneObject> instance = cache->GetNextObjectInCache();
  if (!instance) return nullptr;

  // Noted first, since it may hand itself back as it is enabled.
  _activeCachedObjects.try_emplace(instance.Id(), cache->Group());
  instance->SetPose(position, rotation);
  instance->SetActive(true);
  return instance;
}

void PrefabSpawnerInstance::Destroy(Handle<SceneObject> object) {
  if (!object) return;
  const auto found = _activeCachedObjects.find(object.Id());
  if (found == _activeCachedObjects.end()) return object->Destroy();
  if (const Handle<SceneObject> group = found->second) object->SetParent(group);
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
  for (const auto& cache : _caches) count += cache->cacheSize();
  return count;
}

Routine PrefabSpawnerInstance::Fill(Handle<PrefabSpawnerInstance> spawner, Handle<SceneObject> prefab,
                                    int minimumCount) {
  if (!spawner || !prefab) co_return;
  std::shared_ptr<ObjectCache> cache = spawner->FindCache(prefab);
  if (cache && cache->cacheSize() >= minimumCount) co_return;
  if (!cache) cache = spawner->AddCache(*prefab);

  if (Application::IsDevelopmentBuild()) {
    Log::Message(Format("PrefabSpawnerInstance: Increasing cache for [{}] from [{}] => [{}]", prefab->Name(),
                        cache->cacheSize(), minimumCount));
  }
  do {
    co_await EndOfFrame{};
    if (!spawner || !cache->Prefab()) co_return;
    cache->incrementCacheSize();
  } while (cache->cacheSize() < minimumCount);
}

Routine PrefabSpawnerInstance::Empty(Handle<PrefabSpawnerInstance> spawner, std::function<void()> onComplete) {
  std::vector<std::shared_ptr<ObjectCache>> caches;
  if (spawner) caches = spawner->_caches;
  for (; spawner && !caches.empty(); caches.pop_back()) {
    spawner->RemoveCache(caches.back());
    co_await EndOfFrame{};
  }
  if (onComplete) onComplete();
}

void PrefabSpawnerInstance::Recycle(SceneObject& object) { PrefabSpawner::Destroy(object); }

std::shared_ptr<ObjectCache> PrefabSpawnerInstance::FindCache(Handle<SceneObject> prefab) const {
  const auto found = std::ranges::find(_caches, prefab, &ObjectCache::Prefab);
  return found == _caches.end() ? nullptr : *found;
}

std::shared_ptr<ObjectCache> PrefabSpawnerInstance::AddCache(SceneObject& prefab) {
  return _caches.emplace_back(std::make_shared<ObjectCache>(prefab, Owner()));
}

void PrefabSpawnerInstance::RemoveCache(std::shared_ptr<ObjectCache> cache) {
  cache->clearCache();
  std::erase(_caches, cache);
}
