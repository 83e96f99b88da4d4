#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// The instances of one template, parked or in use. Any that is switched off counts as free. The spawner owns it.
class ObjectCache {
 public:
  explicit ObjectCache(SceneObject& original) : prefab(original) {}
  // Makes the group that parked instances sit under, and that many of them.
  void Initialize(SceneObject& spawnerObject, int count);

  // None once the cache has been cleared.
  Handle<SceneObject> Prefab() const { return prefab; }
  Handle<SceneObject> Group() const { return group; }
  int cacheSize() const { return static_cast<int>(objects.size()); }

  void incrementCacheSize();
  // Still inactive, and without a parent. Grows the cache, with a warning, when it finds none free.
  Handle<SceneObject> GetNextObjectInCache();
  // Destroys the group and every instance.
  void clearCache();

 private:
  Handle<SceneObject> AddInactiveInstance();
  Handle<SceneObject> FindFreeInstance();
  void MoveIndexBy(size_t steps) { cacheIndex = objects.empty() ? 0 : (cacheIndex + steps) % objects.size(); }

  Handle<SceneObject> prefab;
  Handle<SceneObject> group;
  std::vector<Handle<SceneObject>> objects;
  size_t cacheIndex = 0;  // where the next search starts
};
