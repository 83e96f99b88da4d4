#pragma once

#include "story/interactives/colour_cycle_trigger.h"

// Takes its next colour at each trigger.
class ChangeColourOnTrigger : public ColourCycleTrigger {
 public:
  int _pCurrentColourIndex() const override { return _colourIndex; }
  void ResetObject() override;

 protected:
  void OnTriggered() override;

 private:
  int _defaultColourIndex = 0;  // among the free colours

  VELTO_REFLECT(ChangeColourOnTrigger, ColourCycleTrigger, _defaultColourIndex)
};
