#pragma once

#include <string>

#include "platform/scene/component.h"

// Makes a new instance of its template, without a parent, on every signal.
class PrefabLoader : public Component {
 public:
  void OnSignal();

  Handle<SceneObject> prefab;
  std::string spawnPoint;  // the name of an active object; without one, the loader's own pose is used

  VELTO_REFLECT(PrefabLoader, Component, prefab, spawnPoint, OnSignal)
};
