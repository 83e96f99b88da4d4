/*
 * Swaps two objects on each trigger, and goes back to the first on a reset.
 */
#include "story/interactives/switch_object_on_trigger.h"

#include "story/phases/phase_manager.h"

void SwitchObjectOnTrigger::ResetObject() {
  EffectTrigger::ResetObject();
  Show(/*isA=*/true);
}

void SwitchObjectOnTrigger::OnTriggered() {
  EffectTrigger::OnTriggered();
  // Only A is asked, because Show always leaves B the opposite.
  Show(!objectA->IsActive());
  ShowEffects(_spawnPrefabsOnSwitch);
  if (_doMakePrincessHappy) PhaseManager::_pInstance()->DelightPrincess();
}

void SwitchObjectOnTrigger::Show(bool isA) {
  objectA->SetActive(isA);
  objectB->SetActive(!isA);
}
