#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"

// One queue of a PrepopulatedObjectPool. The scene fills it with inactive objects under poolRoot that bear its name.
struct PrepopulatedObjectPoolEntry {
  bool CanHandOut() const;
  // Active and without a parent, unless it is an overflow, which comes as its template is. None, with a warning, when
  // there is nothing to give.
  Handle<SceneObject> removeObjectFromPool();
  void addObjectToPool(Handle<SceneObject> object);

  std::string name;
  Handle<SceneObject> objectPrefab;  // for overflows
  int poolSize = 1;                  // only counts them
  bool doAllowOverflow = false;
  Handle<SceneObject> poolRoot;
  // The first goes out next. Without a list, even an empty one, the entry neither gives nor takes.
  std::optional<std::vector<Handle<SceneObject>>> instancePool;

  VELTO_RECORD(PrepopulatedObjectPoolEntry, name, objectPrefab, poolSize, doAllowOverflow, poolRoot, instancePool)
};
