#pragma once

#include "platform/scene/component.h"

// Destroys objects by name at the first signal. One that appears afterwards is left alone.
class ObjectDestroy : public Component {
 public:
  void OnSignal();

  std::vector<std::string> objects;

 private:
  bool _wasSignalled = false;

  VELTO_REFLECT(ObjectDestroy, Component, objects, OnSignal)
};
