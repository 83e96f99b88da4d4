#pragma once

#include <vector>

#include "platform/scene/component.h"

// A group of objects that any number of ObjectCullAreas switch on and off together.
struct ObjectCullList : Component {
  std::vector<Handle<SceneObject>> objectList;

  VELTO_REFLECT(ObjectCullList, Component, objectList)
};
