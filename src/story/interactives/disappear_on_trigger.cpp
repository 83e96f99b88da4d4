/*
 * A trigger starts a countdown that Tick runs, and at its end the effects show and the owner gives
 * way to the other objects. SetGone makes that swap in both directions and clears the countdown,
 * so a reset also cancels a pending disappearance.
 */
#include "story/interactives/disappear_on_trigger.h"

#include "platform/time/time.h"

void DisappearOnTrigger::ResetObject() {
  EffectTrigger::ResetObject();
  SetGone(false);
}

void DisappearOnTrigger::OnTriggered() {
  EffectTrigger::OnTriggered();
  _isDisappearing = true;
  // Without a delay it goes within the trigger itself, not at the next tick.
  if (_disappearDelay == 0) Disappear();
}

void DisappearOnTrigger::Tick() {
  EffectTrigger::Tick();
  if (!_isDisappearing) return;
  _disappearTimer += Time::Delta();
  if (_disappearTimer >= _disappearDelay) Disappear();
}

void DisappearOnTrigger::Disappear() {
  ShowEffects(_spawnPrefabsOnDisppear);
  SetGone(true);
}

void DisappearOnTrigger::SetGone(bool isGone) {
  for (const Handle<SceneObject>& object : _activateOnDisppear) object->SetActive(isGone);
  Owner().SetActive(!isGone);
  _isDisappearing = false;
  _disappearTimer = 0;
}
