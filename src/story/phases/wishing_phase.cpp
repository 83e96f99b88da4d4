/*
 * Turns the camera's nearness into showing or hiding the wish, with one flag to remember whether
 * the bubble is up.
 */
#include "story/phases/wishing_phase.h"

#include "story/screens/in_game_hud_screen.h"

void WishingPhase::StartPhase() {
  PhaseBase::StartPhase();
  InGameHUDScreen::_pInstance()->SetDoUseReverseBubbleContainer(UsesReverseBubble());
  _isShowingThoughtBubble = false;
}

void WishingPhase::OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) {
  if (phase == _pPhase() && cameraIndex == 0) FollowCameraRatio(phaseRatio);
}

void WishingPhase::FollowCameraRatio(float phaseRatio) {
  // The flag decides which threshold counts, so a steady ratio does not show the same wish twice.
  // If ShowThoughtBubble never reaches ShowWish, the flag stays false and the next high ratio asks
  // again.
  if (_isShowingThoughtBubble) {
    if (phaseRatio < PHASE_RATIO_THOUGHT_BUBBLE_EXIT_TRIGGER) HideWish();
  } else if (phaseRatio > PHASE_RATIO_THOUGHT_BUBBLE_ENTER_TRIGGER) {
    ShowThoughtBubble();
  }
}

void WishingPhase::ShowWish(ThoughtBubbleContents wish) {
  _isShowingThoughtBubble = true;
  InGameHUDScreen::_pInstance()->ShowThoughtBubble(wish);
}

void WishingPhase::HideWish() {
  _isShowingThoughtBubble = false;
  InGameHUDScreen::_pInstance()->HideThoughtBubble();
}
