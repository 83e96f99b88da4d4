#pragma once

#include "core/util/callback_slot.h"
#include "platform/scene/component.h"

// Gives a call every frame to code that is not a component. Its object survives scene loads until its maker destroys
// it.
class UpdateForwarder : public Component {
 public:
  CallbackSlot OnUpdateFunction;

 protected:
  void OnCreated() override { Owner().KeepAcrossScenes(); }
  void Tick() override { OnUpdateFunction(); }

  VELTO_REFLECT(UpdateForwarder, Component)
};
