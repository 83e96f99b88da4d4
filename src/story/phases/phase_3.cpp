/*
 * Picks one activity at a time, a carrot or a brush for horse A or B, from the goals not yet
 * triggered. OnActivityComplete is the hub: StartPhase calls it for the first choice, and each
 * call selects the next activity and moves the bubble to the chosen horse's head. In between,
 * Update follows the last camera ratio while an activity remains, and hides the wish when none
 * does.
 */
#include "story/phases/phase_3.h"

#include <algorithm>

#include "platform/geometry/random.h"
#include "platform/time/time.h"
#include "story/princess/princess.h"
#include "story/props/interactive_drag_carrot.h"
#include "story/props/interactive_horsebrush.h"
#include "story/screens/in_game_hud_screen.h"

namespace {

constexpr auto IsUntriggered = [](const auto& goal) { return !goal->_pIsTriggered(); };

bool TossCoin() { return Random::Float() > 0.5f; }

}  // namespace

void Phase_3::StartPhase() {
  WishingPhase::StartPhase();
  _lastPhaseRatio = 0;
  _horseACarrotsEaten = 0;
  _horseBCarrotsEaten = 0;
  // Makes the first choice. The carrot counts must be zero by now, because choosing a carrot
  // raises one of them.
  OnActivityComplete();
}

void Phase_3::StopPhase() {
  WishingPhase::StopPhase();
  // The override set for the last activity would otherwise outlast the phase and keep the bubble
  // at a horse's head.
  InGameHUDScreen::_pInstance()->ClearThoughtBubbleTargetOverride();
}

int Phase_3::_pNumCarrotsUntriggered() const {
  return static_cast<int>(std::ranges::count_if(_carrots, IsUntriggered));
}

int Phase_3::_pNumBrushesUntriggered() const {
  return static_cast<int>(std::ranges::count_if(_horsebrushes, IsUntriggered));
}

void Phase_3::OnActivityComplete() {
  _happyTimer = HAPPY_TIME;
  SelectNextActivity();

  InGameHUDScreen& overlay = *InGameHUDScreen::_pInstance();
  if (!_hasActivity) return overlay.HideThoughtBubble();
  overlay.SetThoughtBubbleTargetOverride(_doHorseA ? _horseAHeadTransform : _horseBHeadTransform);
  overlay.ShowThoughtBubble(Wish());
}

ThoughtBubbleContents Phase_3::Wish() const {
  return _doCarrot ? ThoughtBubbleContents::CARROT : ThoughtBubbleContents::HORSE_BRUSH;
}

void Phase_3::SelectNextActivity() {
  const bool hasCarrots = _pNumCarrotsUntriggered() > 0;
  const bool hasBrushes = _pNumBrushesUntriggered() > 0;
  _hasActivity = hasCarrots || hasBrushes;
  if (!_hasActivity) return;
  // The coin decides only when both kinds are left; otherwise the remaining kind is taken.
  _doCarrot = hasCarrots && (!hasBrushes || TossCoin());
  _doHorseA = _doCarrot ? ChooseHorseForCarrot() : ChooseHorseForBrush();
}

bool Phase_3::ChooseHorseForCarrot() {
  // Once one horse has its 2 carrots, the next go to the other: with 2 for A and 1 for B, B is
  // chosen. If both already have 2, the result is B as well.
  const bool isEitherFed = std::max(_horseACarrotsEaten, _horseBCarrotsEaten) >= CARROTS_PER_HORSE;
  const bool isHorseA = isEitherFed ? _horseACarrotsEaten < CARROTS_PER_HORSE : TossCoin();
  ++(isHorseA ? _horseACarrotsEaten : _horseBCarrotsEaten);
  return isHorseA;
}

bool Phase_3::ChooseHorseForBrush() const {
  if (_pNumBrushesUntriggered() > 1) return TossCoin();
  // The last brush names its own horse. The search finds one, because SelectNextActivity calls
  // this only while a brush is untriggered.
  return (*std::ranges::find_if(_horsebrushes, IsUntriggered))->_isHorseA;
}

void Phase_3::OnCameraPhasePositionProgressChanged(Phase /*phase*/, int /*cameraIndex*/, float phaseRatio) {
  _lastPhaseRatio = phaseRatio;
  if (_isShowingThoughtBubble && _hasActivity) ShowThoughtBubble();
}

void Phase_3::Update() {
  WishingPhase::Update();
  if (_hasActivity) {
    FollowCameraRatio(_lastPhaseRatio);
  } else if (_isShowingThoughtBubble) {
    HideWish();
  }
}

void Phase_3::UpdateHappiness() {
  if (_happyTimer > 0) _happyTimer -= Time::Delta();
  if (_princess) _princess->SetIsHappy(_happyTimer > 0);
}
