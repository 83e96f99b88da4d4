#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// The instances of one template, parked or in use. Any that is switched off counts as free. The spawner owns it.
class ObjectCache {
 public:
  // Makes the object that parked instances sit under.
  ObjectCache(SceneObject& prefab, SceneObject& spawnerObject);

  // None once the cache has been cleared.
  Handle<SceneObject> Prefab() const { return _prefab; }
  Handle<SceneObject> Group() const { return _group; }
  int cacheSize() const { return static_cast<int>(_objects.size()); }

  void incrementCacheSize();
  // Still inactive, and without a parent. Grows the cache, with a warning, when it finds none free.
  Handle<SceneObject> GetNextObjectInCache();
  // Destroys the group and every instance.
  void clearCache();

 private:
  Handle<SceneObject> AddInactiveInstance();
  Handle<SceneObject> FindFreeInstance();
  void MoveIndexBy(size_t steps) { _cacheIndex = _objects.empty() ? 0 : (_cacheIndex + steps) % _objects.size(); }

  Handle<SceneObject> _prefab;
  Handle<SceneObject> _group;
  std::vector<Handle<SceneObject>> _objects;
  size_t _cacheIndex = 0;  // where the next search starts
};
