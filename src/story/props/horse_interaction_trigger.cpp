/*
 * Adds a whinny to the inherited trigger, for the horse its flag picks.
 */
#include "story/props/horse_interaction_trigger.h"

#include "story/props/horse_controller.h"

void HorseInteractionTrigger::OnTriggered() {
  InteractionTrigger::OnTriggered();
  HorseController::_pInstance()->PerformWhinny(_isHorseA);
}
