#pragma once

#include <string>

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"

// Leaves the current screens by a link of the flow when it is signalled.
class ExitScreenWithFlowChange : public Component {
 public:
  void OnSignal() {
    if (const auto facade = Facades<ScreenFacade>::Instance()) facade->ExitCurrentScreenWithFlowChange(linkToFollow);
  }

  std::string linkToFollow;

  VELTO_REFLECT(ExitScreenWithFlowChange, Component, linkToFollow, OnSignal)
};
