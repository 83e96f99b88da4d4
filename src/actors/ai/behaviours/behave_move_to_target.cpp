/*
 * Looks up the target afresh in each update, then lets the current state decide whether to stand,
 * walk or plan again. The position stored with each move order shows how far the target has
 * strayed since.
 */
#include "actors/ai/behaviours/behave_move_to_target.h"

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "core/data/global_defines.h"

void BehaveMoveToTarget::UpdateState() {
  _targetActor = _ownerBrain->_pHasTarget() ? _ownerBrain->_pTargetInfo()._actorTarget : nullptr;
  switch (_stateCurrent) {
    case MTT_UNSET: return SwitchToState(MTT_STANDING);
    case MTT_STANDING: return UpdateStanding();
    case MTT_MOVING_TOWARDS: return UpdateMovingTowards();
  }
}

void BehaveMoveToTarget::EnterState() {
  switch (_stateCurrent) {
    case MTT_STANDING: return _ownerBrain->StopAllMovement();
    case MTT_MOVING_TOWARDS:
      // The target is not null here, as both switches into this state come after a check in the
      // same update.
      _posAtPathPlanTarget = _targetActor->_pPosition();
      return CreateMovementTowards(_posAtPathPlanTarget);
  }
}

void BehaveMoveToTarget::UpdateStanding() {
  if (_pHasTarget() && _ownerBrain->_pTargetInfo()._distToTarget > _rangeToAimFor) SwitchToState(MTT_MOVING_TOWARDS);
}

void BehaveMoveToTarget::UpdateMovingTowards() {
  // The gap between the two limits stops the owner from dithering: with a range of 10, it sets off
  // beyond 10 and stands below about 6.7.
  const float nearEnough = _rangeToAimFor * GameDefines::GlobalDefines::TWO_THIRDS;
  if (!_pHasTarget() || _ownerBrain->_pTargetInfo()._distToTarget < nearEnough) return SwitchToState(MTT_STANDING);
  // Both sides are squared, so the default of 2500 means that the target has moved 50.
  const bool hasTargetStrayed = Math::SqrLength(_targetActor->_pPosition() - _posAtPathPlanTarget) >= _replanDistSqrd;
  if (IsStalled() || hasTargetStrayed) SwitchToState(MTT_MOVING_TOWARDS);
}
