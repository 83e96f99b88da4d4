#pragma once

#include "story/phases/wishing_phase.h"

class BalloonTrigger;
class FlowerTrigger;

// The garden. Three times all balloons must show the wished shape and colour, and then three times all flowers the
// wished colour; its progress triggers do not count. Colours go by reference number, and a locked one is never wished.
class Phase_4 : public WishingPhase {
 public:
  Phase _pPhase() const override { return Phase::PHASE_4; }
  void StartPhase() override;
  void CheckPhaseProgress() override;

  bool _pDoWantBalloons() const { return _numBalloonSuccesses < NUM_BALLOON_SUCCESSES_TO_WIN; }
  bool _pDoWantStarBalloon() const { return _doWantStarBalloon; }
  int _pDesiredBalloonIndex() const { return _desiredBalloonColour; }
  // Also while the balloons still come first.
  bool _pDoWantFlowers() const { return _numFlowerSuccesses < NUM_FLOWER_SUCCESSES_TO_WIN; }
  int _pDesiredFlowerIndex() const { return _desiredFlowerColour; }

  void OnBalloonChanged();
  void OnFlowerChanged();

 protected:
  void ShowThoughtBubble() override;

 private:
  static constexpr int NUM_BALLOON_SUCCESSES_TO_WIN = 3;
  static constexpr int NUM_FLOWER_SUCCESSES_TO_WIN = 3;

  ThoughtBubbleContents Wish() const;
  void ShowNewWish(bool doUseChangeEffect) const;
  void ChooseNextDesiredBalloon();
  void ChooseNextDesiredFlower();
  void SetFlowersActive(bool isActive);

  std::vector<Handle<BalloonTrigger>> _balloons;  // both may have gaps
  std::vector<Handle<FlowerTrigger>> _flowers;

  int _numBalloonSuccesses = 0;
  int _numFlowerSuccesses = 0;
  bool _doWantStarBalloon = false;
  int _desiredBalloonColour = 0;
  int _desiredFlowerColour = 0;

  VELTO_REFLECT(Phase_4, WishingPhase, _balloons, _flowers)
};
