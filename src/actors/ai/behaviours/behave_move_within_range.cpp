/*
 * Picks standing, approaching or retreating from the distance to the target, and stands whenever
 * there is none. Walking starts at the edges of the band but ends at its middle, so small
 * movements of the target don't restart it. With 10 to 30, an owner at 35 approaches until it is
 * below 20, and one at 8 retreats until it is above 20.
 */
#include "actors/ai/behaviours/behave_move_within_range.h"

#include "actors/ai/brain/brain_actor_base.h"

void BehaveMoveWithinRange::UpdateState() {
  if (_stateCurrent == MWR_UNSET || !_ownerBrain->_pHasTarget()) {
    // Switching only when not yet standing avoids a stop order in every update without a target.
    if (_stateCurrent != MWR_STANDING) SwitchToState(MWR_STANDING);
    return;
  }
  const float distance = _ownerBrain->_pTargetInfo()._distToTarget;
  switch (_stateCurrent) {
    case MWR_STANDING: return UpdateStanding(distance);
    case MWR_MOVING_TOWARDS: return UpdateMovingTowards(distance);
    case MWR_MOVING_AWAY: return UpdateMovingAway(distance);
  }
}

void BehaveMoveWithinRange::EnterState() {
  switch (_stateCurrent) {
    case MWR_STANDING: return _ownerBrain->StopAllMovement();
    case MWR_MOVING_TOWARDS: return CreateMovementTowards(_ownerBrain->_pTargetInfo()._positionFloor);
    case MWR_MOVING_AWAY: return CreateMovementAway();
  }
}

void BehaveMoveWithinRange::UpdateStanding(float distance) {
  if (distance > _rangeMax) return SwitchToState(MWR_MOVING_TOWARDS);
  if (distance < _rangeMin) SwitchToState(MWR_MOVING_AWAY);
}

void BehaveMoveWithinRange::UpdateMovingTowards(float distance) {
  // The far edge is tested before the middle, as a target that closes in quickly may skip the
  // standing zone.
  if (distance < _rangeMin) return SwitchToState(MWR_MOVING_AWAY);
  if (distance < _rangeMid) return SwitchToState(MWR_STANDING);
  if (IsStalled()) SwitchToState(MWR_MOVING_TOWARDS);
}

void BehaveMoveWithinRange::UpdateMovingAway(float distance) {
  if (distance > _rangeMax) return SwitchToState(MWR_MOVING_TOWARDS);
  if (distance > _rangeMid) return SwitchToState(MWR_STANDING);
  if (IsStalled()) SwitchToState(MWR_MOVING_AWAY);
}

void BehaveMoveWithinRange::CreateMovementAway() {
  const TargetInfo target = _ownerBrain->_pTargetInfo();
  // The point lies on the owner's side of the target. With the owner at 5, the target at 10 and a
  // maximum of 30, it is -20, and the walk ends early, past the middle of the band.
  CreateMovementTowards(target._positionFloor - target._dirToTarget * _rangeMax);
}
