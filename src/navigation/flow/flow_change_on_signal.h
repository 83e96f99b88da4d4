#pragma once

#include <string>

#include "platform/scene/component.h"

// Follows a link of the flow when it is signalled.
class FlowChangeOnSignal : public Component {
 public:
  void OnSignal();

 private:
  std::string _link;

  VELTO_REFLECT(FlowChangeOnSignal, Component, _link, OnSignal)
};
