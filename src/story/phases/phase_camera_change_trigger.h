#pragma once

#include "story/interactives/interaction_trigger.h"

// Turns the page to another camera position of the current phase, once until it is reset.
class PhaseCameraChangeTrigger : public InteractionTrigger {
 public:
  bool _pIsTriggered() const { return _isTriggered; }
  void ResetObject() override;

 protected:
  void OnTriggered() override;

 private:
  int _newCameraIdx = 0;

  bool _isTriggered = false;

  VELTO_REFLECT(PhaseCameraChangeTrigger, InteractionTrigger, _newCameraIdx)
};
