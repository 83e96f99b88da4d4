/*
 * Plays a named sound when triggered, or by itself on creation or enabling, unless its phase or
 * cooldown forbids it.
 */
#include "story/interactives/sfx_trigger.h"

#include "platform/time/time.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

void SFXTrigger::Trigger() {
  if (_sfxName.empty() || _cooldownTimer > 0) return;
  if (_phaseLimit != Phase::ANY && _phaseLimit != PhaseManager::_pInstance()->_pCurrentGamePhase()) return;
  StorySounds::Play(_sfxName, _startDelay);
  // Counts from the request, so a start delay uses up part of the cooldown.
  _cooldownTimer = _cooldownTime;
}

void SFXTrigger::OnCreated() {
  if (_onAwake) Trigger();
}

void SFXTrigger::OnEnabled() {
  if (_onEnable) Trigger();
}

void SFXTrigger::Tick() {
  if (_cooldownTimer > 0) _cooldownTimer -= Time::Delta();
}
