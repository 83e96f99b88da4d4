/*
 * Handles taps for balloons and flowers: a tap steps the look, shows the fitting effect and then
 * tells Phase_4 and the listeners. The subclasses supply the look and the wish.
 */
#include "story/props/garden_trigger.h"

#include <array>

#include "story/phases/phase_4.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

void GardenTrigger::ResetObject() {
  ColourCycleTrigger::ResetObject();
  // Must come before DrawLook, whose check against the wish goes through this handle.
  _phaseFour = PhaseManager::_pInstance()->GetPhase(Phase::PHASE_4).As<Phase_4>();
  DrawLook();
}

void GardenTrigger::Tick() {
  ColourCycleTrigger::Tick();
  _shouldFlash = _phaseFour && IsKindWanted() && !MeetsWish();
}

void GardenTrigger::OnTriggered() {
  if (IsSettled()) return;
  ColourCycleTrigger::OnTriggered();
  if (!HasColours()) return;
  StepLook();

  // A settled trigger has already returned above, so being settled here means that this very tap
  // met the wish. It is tested before ReportChange, which hands control to Phase_4.
  if (IsSettled()) {
    ShowEffects(std::array{CorrectEffect()});
    StorySounds::Play(GlobalDefines::SFX_YAY);
  } else {
    ShowEffects(_spawnPrefabsOnSwitch);
  }
  if (_doMakePrincessHappy) PhaseManager::_pInstance()->DelightPrincess();
  ReportChange();
  _OnColourChanged.Raise();
}
