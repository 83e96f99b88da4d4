#pragma once

#include "actors/ai/behaviours/behave_with_states.h"

// Follows the brain's target: sets off when it is out of range, and stands once within two thirds of that.
class BehaveMoveToTarget : public BehaveWithStates {
 public:
  enum STATE { MTT_UNSET, MTT_STANDING, MTT_MOVING_TOWARDS, NUM_MTT_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::MOVE_TO_TARGET; }
  bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && HasTakenSides(); }
  bool _pHasTarget() const { return static_cast<bool>(_targetActor); }

 protected:
  static constexpr float _cRangeDefault = 10;
  static constexpr float _cTargetMovementToRePathPlan = 50;

  void UpdateState() override;
  void EnterState() override;

  float _rangeToAimFor = _cRangeDefault;
  float _replanDistSqrd = _cTargetMovementToRePathPlan * _cTargetMovementToRePathPlan;

 private:
  void UpdateStanding();
  void UpdateMovingTowards();

  Vector3 _posAtPathPlanTarget;
  Handle<ActorBase> _targetActor;
};
