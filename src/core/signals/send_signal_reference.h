#pragma once

#include "platform/scene/component.h"

// Calls the method that a signal names on an object found by name, which may belong to another scene.
class SendSignalReference : public Component {
 public:
  void OnSignal(const std::string& signal);

  std::string reference;

  VELTO_REFLECT(SendSignalReference, Component, reference, OnSignal)
};
