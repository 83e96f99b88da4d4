/*
 * Keeps a place in the colour cycle, which a reset puts back to the default and a trigger moves on
 * by one.
 */
#include "story/interactives/change_colour_on_trigger.h"

#include "platform/base/log.h"
#include "story/phases/phase_manager.h"

void ChangeColourOnTrigger::ResetObject() {
  ColourCycleTrigger::ResetObject();
  _colourIndex = _defaultColourIndex;
  if (!HasColours()) return;
  if (!RefIndexOf(_colourIndex)) Log::Error(Format("{} has no colour {}", Owner().Path(), _colourIndex), this);
  ShowColour();
}

void ChangeColourOnTrigger::OnTriggered() {
  ColourCycleTrigger::OnTriggered();
  if (!HasColours()) return;
  StepColourIndex();
  ShowColour();
  ShowEffects(_spawnPrefabsOnSwitch);
  if (_doMakePrincessHappy) PhaseManager::_pInstance()->DelightPrincess();
  // Raised last, so that a listener finds the new index and colour already in place.
  _OnColourChanged.Raise();
}
