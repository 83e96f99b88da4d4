/*
 * Runs two rounds of matching: OnBalloonChanged and OnFlowerChanged count a success when all
 * triggers of their kind meet the wish, and then move on to a new one. The third balloon success
 * switches the flowers on, and the third flower success completes the phase through
 * CheckPhaseProgress. The two counters decide which wish is current, so a new shape or colour must
 * be chosen before ShowNewWish puts it in the bubble.
 */
#include "story/phases/phase_4.h"

#include <algorithm>

#include "core/util/collection_extensions.h"
#include "story/props/balloon_trigger.h"
#include "story/props/flower_trigger.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

// The reference numbers go first to the free colours and then to the locked ones.
int DrawOtherColour(int lastColour, int freeColourCount, std::initializer_list<Unlockables> lockedColours) {
  // With 2 free colours, a locked list of red, green and yellow gets the numbers 2, 3 and 4. If
  // only green is unlocked and the last colour was 0, the candidates 0, 1 and 3 shrink to 1 and 3.
  std::vector<int> candidates;
  int colour = 0;
  for (; colour < freeColourCount; ++colour) candidates.push_back(colour);
  for (const Unlockables item : lockedColours) {
    if (StickerbookManager::_pInstance()->IsUnlocked(item)) candidates.push_back(colour);
    // Counts a locked colour too, so each number keeps its colour whatever has been unlocked.
    ++colour;
  }
  // The callers pass 2 or 3 free colours, so at least one candidate is left.
  std::erase(candidates, lastColour);
  return CollectionExtensions::GetRandom(candidates);
}

bool DoAllMeetTheWish(const auto& triggers) {
  // A gap counts as met, and so does an empty list.
  return std::ranges::all_of(triggers, [](const auto& trigger) { return !trigger || trigger->MeetsWish(); });
}

}  // namespace

void Phase_4::StartPhase() {
  // First, because the balloons and flowers steer clear of the wishes as they are reset.
  _desiredBalloonColour = 0;
  // The draw leaves out the last colour, so after the reset to 0 the first wish has another colour
  // than 0.
  ChooseNextDesiredBalloon();
  _desiredFlowerColour = 0;
  ChooseNextDesiredFlower();

  WishingPhase::StartPhase();
  _numBalloonSuccesses = 0;
  _numFlowerSuccesses = 0;
  ShowNewWish(/*doUseChangeEffect=*/false);
  // The flowers wait here until the third balloon success switches them on.
  SetFlowersActive(false);
}

void Phase_4::ChooseNextDesiredBalloon() {
  using enum Unlockables;
  _doWantStarBalloon = Random::Float() > 0.5f;
  _desiredBalloonColour = DrawOtherColour(_desiredBalloonColour, 2, {BALLOON_RED, BALLOON_GREEN, BALLOON_YELLOW});
}

void Phase_4::ChooseNextDesiredFlower() {
  using enum Unlockables;
  _desiredFlowerColour = DrawOtherColour(_desiredFlowerColour, 3, {FLOWER_PURPLE, FLOWER_GREEN});
}

void Phase_4::SetFlowersActive(bool isActive) {
  for (const Handle<FlowerTrigger>& flower : _flowers) {
    if (!flower) continue;
    flower->SetEnabled(isActive);
    flower->SetShouldFlash(isActive);
  }
}

void Phase_4::OnBalloonChanged() {
  if (!_pDoWantBalloons() || !DoAllMeetTheWish(_balloons)) return;
  ++_numBalloonSuccesses;
  StorySounds::Play(GlobalDefines::SFX_FLOURISH);
  // Tested again after the count went up: the third success makes it false and hands over to the
  // flowers, whose first colour was drawn in StartPhase.
  if (_pDoWantBalloons()) {
    ChooseNextDesiredBalloon();
  } else {
    SetFlowersActive(true);
    // ShowNewWish writes to the overlay and leaves this flag alone, so it is set here.
    _isShowingThoughtBubble = true;
  }
  ShowNewWish(/*doUseChangeEffect=*/true);
}

void Phase_4::OnFlowerChanged() {
  if (!_pDoWantFlowers() || !DoAllMeetTheWish(_flowers)) return;
  ++_numFlowerSuccesses;
  StorySounds::Play(GlobalDefines::SFX_FLOURISH);
  if (_pDoWantFlowers()) {
    ChooseNextDesiredFlower();
    ShowNewWish(/*doUseChangeEffect=*/true);
  } else {
    HideWish();
    CheckPhaseProgress();
  }
}

void Phase_4::CheckPhaseProgress() {
  _isPhaseComplete = !_pDoWantBalloons() && !_pDoWantFlowers();
  if (_isPhaseComplete) PhaseCompleted();
  if (_isShowingThoughtBubble) ShowThoughtBubble();
}

ThoughtBubbleContents Phase_4::Wish() const {
  // Also gives FLOWERS when both counters are full, which is why ShowThoughtBubble tests them
  // before it asks.
  if (!_pDoWantBalloons()) return ThoughtBubbleContents::FLOWERS;
  return _doWantStarBalloon ? ThoughtBubbleContents::BALLOON_STAR : ThoughtBubbleContents::BALLON_HEART;
}

void Phase_4::ShowNewWish(bool doUseChangeEffect) const {
  InGameHUDScreen& overlay = *InGameHUDScreen::_pInstance();
  const bool isForFlowers = !_pDoWantBalloons();
  overlay.ShowThoughtBubble(Wish());
  overlay.SetThoughtBubbleColourIndex(isForFlowers ? _desiredFlowerColour : _desiredBalloonColour, isForFlowers,
                                      doUseChangeEffect);
}

void Phase_4::ShowThoughtBubble() {
  if (_pDoWantBalloons() || _pDoWantFlowers()) {
    ShowWish(Wish());
  } else {
    HideWish();
  }
}
