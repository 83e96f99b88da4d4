#pragma once

#include "actors/ai/behaviours/behave_with_states.h"

// Keeps the brain's target within a band of distances: once outside it, the owner walks back to the band's middle.
class BehaveMoveWithinRange : public BehaveWithStates {
 public:
  enum STATE { MWR_UNSET, MWR_STANDING, MWR_MOVING_TOWARDS, MWR_MOVING_AWAY, NUM_MWR_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::MOVE_WITHIN_RANGE; }
  bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && HasTakenSides(); }
  void InitialiseData() override { _rangeMid = Math::Lerp(_rangeMin, _rangeMax, 0.5f); }

 protected:
  static constexpr float _cRangeMinDefault = 10;
  static constexpr float _cRangeMaxDefault = 30;

  void UpdateState() override;
  void EnterState() override;

  float _rangeMin = _cRangeMinDefault;
  float _rangeMax = _cRangeMaxDefault;

 private:
  void UpdateStanding(float distance);
  void UpdateMovingTowards(float distance);
  void UpdateMovingAway(float distance);
  void CreateMovementAway();

  float _rangeMid = Math::Lerp(_rangeMin, _rangeMax, 0.5f);
};
