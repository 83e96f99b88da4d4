#pragma once

#include "core/util/callback_slot.h"
#include "platform/scene/component.h"

// Lets code that is not a component draw immediate-mode GUI.
class OnGUIForwarder : public Component {
 public:
  CallbackSlot onGUIFunctionToForwardTo;

 protected:
  void OnGUI() override { onGUIFunctionToForwardTo(); }

  VELTO_REFLECT(OnGUIForwarder, Component)
};
