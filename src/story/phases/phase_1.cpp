/*
 * Remembers the last camera position and ratio reported for the dressing corner, and derives from
 * them on each update whether a wish is shown. The dress is wished for before the wig, and the
 * matching prop is set to flash along with its wish. Starting the phase puts the memory back to
 * the bed, so the bubble is left alone until the camera reports the dressing corner.
 */
#include "story/phases/phase_1.h"

#include "story/princess/dress_rack.h"
#include "story/princess/princess_manager.h"
#include "story/princess/wig_cabinet.h"
#include "story/story_sounds.h"
#include "story/unlockables/stickerbook_manager.h"

void Phase_1::StartPhase() {
  WishingPhase::StartPhase();
  _lastPhaseRatio = 0;
  _lastCameraPos = BED_POSITION;
  _wigCabinet->SetShouldFlash(false);
  _dressRack->SetShouldFlash(false);
  StorySounds::PlayMusic(GlobalDefines::MUSIC_MAIN_LOOP, /*crossFadeTime=*/1);
}

void Phase_1::ChooseMagicObject() {
  if (StickerbookManager::_pInstance()->_pNumItemsLeftToUnlock() == 0) return;
  // The exchange sets the flag as it reads it, so the default object is used at most once and a
  // later start draws at random.
  if (std::exchange(_hasDoneMagicObjectThisSession, true) || !_defaultMagicObject) {
    WishingPhase::ChooseMagicObject();
  } else {
    AddMagicToObject(*_defaultMagicObject);
  }
}

void Phase_1::OnCameraIndexChanged(int cameraIndex) {
  if (cameraIndex != DRESSING_POSITION) return;
  // Arriving counts as being at the centre until the next progress report, so an open wish appears
  // at once.
  _lastPhaseRatio = 1;
  _lastCameraPos = cameraIndex;
  PrincessManager::_pInstance()->OnResetGame();
  UpdateThoughtBubble();
}

void Phase_1::OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) {
  if (phase != _pPhase() || cameraIndex != DRESSING_POSITION) return;
  _lastPhaseRatio = phaseRatio;
  _lastCameraPos = cameraIndex;
}

void Phase_1::Update() {
  WishingPhase::Update();
  UpdateThoughtBubble();
}

void Phase_1::UpdateThoughtBubble() {
  if (_lastCameraPos != DRESSING_POSITION) return;
  // Between the two ratios the bubble keeps its state: at 0.5 a shown wish stays, while a hidden
  // one waits for 0.75. This stops it from flickering when the camera hovers near one threshold.
  if (_lastPhaseRatio < PHASE_RATIO_THOUGHT_BUBBLE_EXIT_TRIGGER) {
    HideWish();
  } else if (_isShowingThoughtBubble || _lastPhaseRatio >= PHASE_RATIO_THOUGHT_BUBBLE_ENTER_TRIGGER) {
    ShowThoughtBubble();
  }
}

void Phase_1::ShowThoughtBubble() {
  const bool doShowDress = IsWishOpen(ThoughtBubbleContents::DRESS);
  const bool doShowWig = !doShowDress && IsWishOpen(ThoughtBubbleContents::WIG);
  _dressRack->SetShouldFlash(doShowDress);
  _wigCabinet->SetShouldFlash(doShowWig);
  if (doShowDress || doShowWig) {
    ShowWish(doShowDress ? ThoughtBubbleContents::DRESS : ThoughtBubbleContents::WIG);
  } else {
    HideWish();
  }
}
