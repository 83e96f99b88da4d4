/*
 * Takes the princess from sleep to the dressing corner. A trigger locks the camera on the bed and
 * schedules two thought bubbles, the first of which also asks her to wake. Tick then waits for the
 * middle of the sleep loop, moves her out of bed along with the clip, and on reaching the idle
 * state hands over to the other princess. A reset undoes all of this and puts her back to sleep.
 */
#include "story/princess/princess_in_bed.h"

#include "math/easing.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/phases/phase_1.h"
#include "story/phases/phase_manager.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

namespace {

constexpr char IS_SLEEPING[] = "IsSleeping";

// These names are the keys by which a scheduled call is later cancelled, so Invoke and
// CancelInvoke must use the same one.
constexpr char ON_EXCLAMATION[] = "OnExclamation";
constexpr char ON_DRESS[] = "OnDress";
constexpr char HIDE_THIS_PRINCESS[] = "HideThisPrincess";

}  // namespace

void PrincessInBed::OnCreated() {
  PhaseProgressTrigger::OnCreated();
  SetStateToSleeping();
  // The splash screen shows the castle before the first reset, and the other princess with her corner would cost it as
  // many triangles as the rest of the island. The scene wakes that corner first, so its objects are known by now.
  if (_otherPrincess) _otherPrincess->SetActive(false);
}

void PrincessInBed::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  // A HideThisPrincess left pending would otherwise hide her again shortly after the reset had
  // woken her object.
  for (const char* step : {ON_EXCLAMATION, ON_DRESS, HIDE_THIS_PRINCESS}) CancelInvoke(step);
  Owner().SetActive(true);
  SetStateToSleeping();
  _otherPrincess->SetActive(false);
  _hasRun = false;
  _doWantWake = false;
}

void PrincessInBed::OnPhaseStopped(Phase phase) {
  PhaseProgressTrigger::OnPhaseStopped(phase);
  if (phase != Phase::PHASE_1) return;
  // Keeps a late bubble from appearing in another phase. The hiding call is left to run, and only
  // a reset cancels it.
  CancelInvoke(ON_EXCLAMATION);
  CancelInvoke(ON_DRESS);
}

void PrincessInBed::SetStateToSleeping() {
  _animator->Play(SLEEP_LOOP);
  _animator->SetBool(IS_SLEEPING, true);
  _sleepZZZs->Play();
  // The first snore comes after half the usual interval, later ones after the whole of it.
  _snoreTimer = SNORE_TIME / 2;
  _currentState = PrincessWakeUpState::SLEEPING;
  Owner().SetPosition(_sleepingPosition->Position());
}

void PrincessInBed::OnTriggered() {
  // Further triggers are ignored until ResetObject clears the flag, so the calls below are
  // scheduled once.
  if (std::exchange(_hasRun, true)) return;
  InGameHUDScreen& overlay = *InGameHUDScreen::_pInstance();
  CameraManager& camera = *CameraManager::_pInstance();
  overlay.CancelInteractionTutorial();
  camera.DisableUserMovement();
  // The move does not give control back at its end; the user can move again only once OnTranstion
  // allows it.
  camera.TransitionToCameraPhasePoisition(Phase_1::BED_POSITION, /*doPageCurl=*/false, /*doRenableUserMovement=*/false);
  PhaseProgressTrigger::OnTriggered();

  _sleepZZZs->Stop();
  // The present bubble is hidden at once, the exclamation follows after one second and the dress
  // after three.
  Invoke(ON_EXCLAMATION, 1, &PrincessInBed::OnExclamation);
  Invoke(ON_DRESS, 3, &PrincessInBed::OnDress);
  StorySounds::Play(GlobalDefines::SFX_YAWN);
  overlay.HideThoughtBubble();
  StorySpawning::ShowEffect(_wakeUpEffectPrefab, _wakeUpEffectPosition);
  StorySounds::Play(GlobalDefines::SFX_MAGIC_OBJECT);
}

void PrincessInBed::OnExclamation() {
  InGameHUDScreen::_pInstance()->ShowThoughtBubble(ThoughtBubbleContents::EXCLAMATION);
  // Only a request: she stays asleep until UpdateSleeping finds the middle of the loop.
  _doWantWake = true;
}

void PrincessInBed::OnDress() { InGameHUDScreen::_pInstance()->ShowThoughtBubble(ThoughtBubbleContents::DRESS); }

void PrincessInBed::Tick() {
  PhaseProgressTrigger::Tick();
  if (!GlobalDefines::_pIsInGame() || PhaseManager::_pInstance()->_pCurrentGamePhase() != Phase::PHASE_1) return;
  if (_currentState == PrincessWakeUpState::SLEEPING) {
    UpdateSleeping();
  } else if (_currentState == PrincessWakeUpState::GETTING_UP) {
    UpdateGettingUp();
  }
}

// She leaves the loop only in its middle, where the clip of waking up begins.
void PrincessInBed::UpdateSleeping() {
  const float animTime = Math::Repeat(_animator->CurrentState().normalizedTime, 1);
  // Going from 0.48 to 0.52 crosses the middle, while the wrap from 0.97 to 0.03 does not. The
  // last time is stored on each call, even while no waking is wanted.
  const bool isMidLoop = std::exchange(_lastAnimTime, animTime) < 0.5f && animTime >= 0.5f;
  if (_doWantWake) {
    if (isMidLoop) StartGettingUp();
    // Returning here also silences the snoring while she waits for the middle.
    return;
  }
  _snoreTimer -= Time::Delta();
  if (_snoreTimer > 0) return;
  _snoreTimer = SNORE_TIME;
  StorySounds::Play(GlobalDefines::SFX_SNORE);
}

void PrincessInBed::StartGettingUp() {
  _animator->SetBool(IS_SLEEPING, false);
  _currentState = PrincessWakeUpState::GETTING_UP;
  _doWantWake = false;
}

void PrincessInBed::UpdateGettingUp() {
  const Animator::StateInfo state = _animator->CurrentState();
  if (state.hash == Animator::Hash(WAKE_UP_ANIM)) {
    // Her position follows the clip's own progress, clamped so that a time beyond 1 cannot carry
    // her past the end point.
    Owner().SetPosition(Easing::Ease(Easing::EaseType::EaseInSine, Math::Clamp01(state.normalizedTime), 1,
                                     _sleepingPosition->Position(), _outOfBedPosition->Position()));
  } else if (state.hash == Animator::Hash(IDLE_ANIM)) {
    StartWalkingOff();
  }
}

void PrincessInBed::StartWalkingOff() {
  OnTranstion();
  Invoke(HIDE_THIS_PRINCESS, 1, &PrincessInBed::HideThisPrincess);
  // Sets the end point exactly, as the last step seen of the clip may have fallen short of 1.
  Owner().SetPosition(_outOfBedPosition->Position());
  // Tick has no branch for this state, so the hand-over is not repeated.
  _currentState = PrincessWakeUpState::WALKING_OFF;
}

void PrincessInBed::OnTranstion() {
  _otherPrincess->SetActive(true);
  CameraManager& camera = *CameraManager::_pInstance();
  camera.EnableUserMovement();
  camera.TransitionToCameraPhasePoisition(Phase_1::DRESSING_POSITION, /*doPageCurl=*/true,
                                          /*doRenableUserMovement=*/true);
}

void PrincessInBed::HideThisPrincess() {
  // Runs one second after the other princess has appeared, so for that time both are active.
  Owner().SetActive(false);
  InGameHUDScreen::_pInstance()->RunDressTutorial();
}
