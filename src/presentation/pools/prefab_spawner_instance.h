#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/services/core_hooks.h"
#include "platform/scene/component.h"

class ObjectCache;

// Owns the caches behind PrefabSpawner, which makes it and describes these calls. Its routines may run on any
// component, and outlive both it and the caches that they work on.
class PrefabSpawnerInstance : public Component, public IObjectRecycler {
 public:
  // From here on, timed removals come back to the caches.
  void initialise();

  Handle<SceneObject> Spawn(Handle<SceneObject> prefab, Vector3 position, Quaternion rotation);
  using Component::Destroy;
  void Destroy(Handle<SceneObject> object);

  Routine PrePopulateCache(Handle<SceneObject> prefab, int minimumCount) { return Fill(this, prefab, minimumCount); }
  void EmptyCache(std::function<void()> onComplete) { StartRoutine(EmptyCacheCoroutine(std::move(onComplete))); }
  Routine EmptyCacheCoroutine(std::function<void()> onComplete) { return Empty(this, std::move(onComplete)); }
  void EmptyObjectFromCache(Handle<SceneObject> prefab);
  int NumObjectsCached() const;

 private:
  struct CachedObjectData {
    std::weak_ptr<ObjectCache> cacheObjectBelongsTo;
  };

  static Routine Fill(Handle<PrefabSpawnerInstance> spawner, Handle<SceneObject> prefab, int minimumCount);
  static Routine prePopulateCache(std::shared_ptr<ObjectCache> cache, int minimumCount);
  static Routine Empty(Handle<PrefabSpawnerInstance> spawner, std::function<void()> onComplete);

  void Recycle(SceneObject& object) override;
  std::shared_ptr<ObjectCache> FindCache(Handle<SceneObject> prefab) const;
  std::shared_ptr<ObjectCache> AddCache(SceneObject& prefab, int count);
  void RemoveCache(std::shared_ptr<ObjectCache> cache);

  // Shared, because what an instance does on waking may remove the cache that is making it.
  std::vector<std::shared_ptr<ObjectCache>> caches;
  // Every object that was ever handed out.
  std::unordered_map<ObjectId, CachedObjectData> activeCachedObjects;
  Handle<SceneObject> spawnerGroup;

  VELTO_REFLECT(PrefabSpawnerInstance, Component)
};
