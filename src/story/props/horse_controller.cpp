/*
 * Sends paw and whinny triggers to two animators, from outside calls, matching rosettes or a
 * random timer. All of these pass through TryAnimation, which refuses while that horse's cooldown
 * runs and otherwise starts a new one. The two cooldowns are separate, so one horse can move while
 * the other rests.
 */
#include "story/props/horse_controller.h"

#include "platform/animation/animator.h"
#include "platform/geometry/random.h"
#include "platform/time/time.h"
#include "story/interactives/change_colour_on_trigger.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

void HorseController::Initialise() {
  for (const auto& rosette : _horseARosettes) {
    rosette->_OnColourChanged.Add(this, &HorseController::OnHorseARosetteChangedColor);
  }
  for (const auto& rosette : _horseBRosettes) {
    rosette->_OnColourChanged.Add(this, &HorseController::OnHorseBRosetteChangedColor);
  }
  // So that the two do not move in step.
  _horseB->Play("Idle", /*normalizedTime=*/0.5f);
  ResetAnimTimer();
}

void HorseController::Tick() {
  // A timer may end slightly below zero, which is why CanDoAnim tests for zero or less.
  if (_horseACooldownTimer > 0) _horseACooldownTimer -= Time::Delta();
  if (_horseBCooldownTimer > 0) _horseBCooldownTimer -= Time::Delta();

  const Phase phase = PhaseManager::_pInstance()->_pCurrentGamePhase();
  // Outside the game and in the first two phases the idle timer stands still and later goes on
  // from where it was. The cooldowns run down regardless.
  if (GlobalDefines::_pIsInGame() && phase != Phase::PHASE_1 && phase != Phase::PHASE_2) UpdateIdleAction();
}

void HorseController::UpdateIdleAction() {
  _horseAnimTimer -= Time::Delta();
  if (_horseAnimTimer > 0) return;
  // Set again before the attempt, so if the chosen horse is still in its cooldown this turn is
  // lost and the next comes a full period later.
  ResetAnimTimer();

  // Two separate draws, so each pairing of horse and action is about equally likely.
  const bool doPaw = Random::Float() > 0.5f;
  const bool doHorseA = Random::Float() > 0.5f;
  if (doPaw) {
    PerformPawingGround(doHorseA);
  } else {
    PerformWhinny(doHorseA);
  }
}

void HorseController::ResetAnimTimer() {
  // Gives between 4 and 6 seconds: a draw of 0.5 makes the next idle action due after 4.5.
  _horseAnimTimer = HORSE_ANIM_PERIODIC_TRIGGER_FIXED + Random::Float(0, HORSE_ANIM_PERIODIC_TRIGGER_VARIABLE);
}

void HorseController::PerformPawingGround(bool doHorseA) { TryAnimation(doHorseA, ANIMATION_TRIGGER_PAW); }

void HorseController::PerformWhinny(bool doHorseA) {
  // The sound depends on the animation having started, so a horse in its cooldown makes no noise.
  if (TryAnimation(doHorseA, ANIMATION_TRIGGER_SHAKE)) StorySounds::Play(GlobalDefines::SFX_HORSE_WHINNY);
}

bool HorseController::TryAnimation(bool isHorseA, std::string_view trigger) {
  if (!CanDoAnim(isHorseA)) return false;
  (isHorseA ? _horseA : _horseB)->SetTrigger(trigger);
  // Both actions share this cooldown: a horse that has just pawed cannot whinny for 1.5 seconds
  // either.
  OnHorseAnimTriggered(isHorseA);
  return true;
}

void HorseController::OnHorseAnimTriggered(bool isHorseA) {
  (isHorseA ? _horseACooldownTimer : _horseBCooldownTimer) = HORSE_COOLDOWN_TIME;
}

void HorseController::OnHorseARosetteChangedColor() {
  // Runs at each colour change of these rosettes, so every change that leaves them matching asks
  // for another whinny.
  if (AreAllOneColour(_horseARosettes)) PerformWhinny(/*doHorseA=*/true);
}

void HorseController::OnHorseBRosetteChangedColor() {
  if (AreAllOneColour(_horseBRosettes)) PerformWhinny(/*doHorseA=*/false);
}
