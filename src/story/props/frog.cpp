/*
 * Runs the frog's scene as four delayed calls, all scheduled by the first tap, which swap the frog
 * for the prince and end by enabling the fiddle. _hasStarted blocks further taps until a reset,
 * while _isRunning covers the time until the last step. Stopping the phase or resetting cancels
 * whatever is still pending.
 */
#include "story/props/frog.h"

#include "story/camera/camera_manager.h"
#include "story/phases/phase_manager.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

namespace {

// These names are the keys by which CancelScene finds the pending calls, so a new step needs a
// name here and a place in that list.
constexpr char ON_EXCLAMATION[] = "OnExclamation";
constexpr char ON_SWITCH_FROG_AND_PRINCE[] = "OnSwitchFrogAndPrince";
constexpr char ON_CALM_DOWN_DEAR[] = "OnCalmDownDear";
constexpr char ON_ENABLE_FIDDLER[] = "OnEnableFiddler";

InGameHUDScreen& Overlay() { return *InGameHUDScreen::_pInstance(); }

}  // namespace

void Frog::OnPhaseStopped(Phase phase) {
  PhaseProgressTrigger::OnPhaseStopped(phase);
  // Cancelling leaves _hasStarted set, so a scene cut short counts as finished and cannot be
  // tapped again before a reset.
  if (phase == Phase::PHASE_5) CancelScene();
}

void Frog::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  // Pending steps go first; otherwise a leftover one could bring back the prince or enable the
  // fiddle after the reset.
  CancelScene();
  ShowPrince(false);
  _fiddlerInteractionScript->SetEnabled(false);
  _hasStarted = false;
}

void Frog::OnTriggered() {
  if (_hasStarted) return;
  PhaseProgressTrigger::OnTriggered();
  _hasStarted = true;
  _isRunning = true;

  StorySpawning::ShowEffect(_princeAppearEffectPrefab, _spwanEffectAppearTransform);
  Overlay().ShowThoughtBubble(ThoughtBubbleContents::PRINCE);
  Overlay().HideThoughtBubble();
  StorySounds::Play(GlobalDefines::SFX_SMOKE_WOOSH);
  CameraManager::_pInstance()->TransitionToCameraPhasePoisition(0, /*doPageCurl=*/false,
                                                                /*doRenableUserMovement=*/true);

  // Each delay counts from the tap and not from the step before: the prince appears at 1.2
  // seconds, 0.6 after the exclamation, and the fiddle follows at 3.
  Invoke(ON_EXCLAMATION, 0.6f, &Frog::OnExclamation);
  Invoke(ON_SWITCH_FROG_AND_PRINCE, 1.2f, &Frog::OnSwitchFrogAndPrince);
  Invoke(ON_CALM_DOWN_DEAR, 2, &Frog::OnCalmDownDear);
  Invoke(ON_ENABLE_FIDDLER, 3, &Frog::OnEnableFiddler);
}

void Frog::OnExclamation() { Overlay().ShowThoughtBubble(ThoughtBubbleContents::EXCLAMATION); }

void Frog::OnCalmDownDear() {
  Overlay().HideThoughtBubble();
  PhaseManager::_pInstance()->DelightPrincess();
}

void Frog::OnEnableFiddler() {
  Overlay().ShowThoughtBubble(ThoughtBubbleContents::MUSIC);
  _fiddlerInteractionScript->SetEnabled(true);
  // As the last step, this is what makes _pHasFinished true in a scene that runs to its end.
  _isRunning = false;
}

void Frog::CancelScene() {
  for (const char* step : {ON_EXCLAMATION, ON_SWITCH_FROG_AND_PRINCE, ON_CALM_DOWN_DEAR, ON_ENABLE_FIDDLER}) {
    CancelInvoke(step);
  }
  _isRunning = false;
}

void Frog::ShowPrince(bool isPrince) {
  _princeSceneObject->SetActive(isPrince);
  _frogSceneObject->SetActive(!isPrince);
}
