#pragma once

#include "story/interactives/interaction_trigger.h"

// Makes a horse whinny when it is tapped.
class HorseInteractionTrigger : public InteractionTrigger {
 protected:
  void OnTriggered() override;

 private:
  bool _isHorseA = false;

  VELTO_REFLECT(HorseInteractionTrigger, InteractionTrigger, _isHorseA)
};
