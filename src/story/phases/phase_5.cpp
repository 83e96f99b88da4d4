/*
 * Puts the wish for the prince before the one for music, and chooses again after each progress
 * check while a bubble is showing.
 */
#include "story/phases/phase_5.h"

#include "story/props/frog.h"

void Phase_5::CheckPhaseProgress() {
  WishingPhase::CheckPhaseProgress();
  if (_isShowingThoughtBubble) ShowThoughtBubble();
}

void Phase_5::ShowThoughtBubble() {
  if (IsWishOpen(ThoughtBubbleContents::PRINCE)) {
    ShowWish(ThoughtBubbleContents::PRINCE);
  } else if (!IsWishOpen(ThoughtBubbleContents::MUSIC)) {
    // While music is still open but the frog has not finished, neither branch runs and the bubble
    // stays as it was.
    HideWish();
  } else if (_frog->_pHasFinished()) {
    ShowWish(ThoughtBubbleContents::MUSIC);
  }
}
