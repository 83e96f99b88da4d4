/*
 * Listens to each of its flowers and, when they all match, triggers the linked object, with a
 * cheer unless flowers are being wished for.
 */
#include "story/props/flower_controller.h"

#include "story/phases/phase_4.h"
#include "story/phases/phase_manager.h"
#include "story/props/flower_trigger.h"
#include "story/story_sounds.h"

void FlowerController::OnCreated() {
  for (const Handle<FlowerTrigger>& flower : _flowers) {
    flower->_OnColourChanged.Add(this, &FlowerController::OnFlowerChangedColor);
  }
}

void FlowerController::OnFlowerChangedColor() {
  if (!AreAllOneColour(_flowers)) return;
  // A granted wish has a sound of its own.
  const auto phaseFour = PhaseManager::_pInstance()->GetPhase(Phase::PHASE_4).As<Phase_4>();
  // A flower reports to Phase_4 before it raises this event, so the wish read here is the one that
  // stands after the report.
  if (!phaseFour->_pDoWantFlowers()) StorySounds::Play(GlobalDefines::SFX_YAY);
  if (_objectToTriggerOnSync) _objectToTriggerOnSync->OnInteracted();
}
