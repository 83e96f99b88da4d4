/*
 * Waits for a point, walks there and finishes, with damage or a threat able to cut this short if
 * asked to. The settings last for one use, since shutting down clears them.
 */
#include "actors/ai/behaviours/behave_move_to_position.h"

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"

void BehaveMoveToPosition::InitialiseData() {
  if (_pHasOwner()) _healthOnStart = _pOwnerActor()->_pHealth();
}

void BehaveMoveToPosition::UpdateState() {
  // Tested before the state's own step, so an interruption also ends a behaviour that is still
  // waiting for its point.
  if (_stateCurrent != MTP_FINISHED && IsInterrupted()) return SwitchToState(MTP_FINISHED);
  switch (_stateCurrent) {
    case MTP_UNSET: return UpdateUnset();
    case MTP_MOVING: return UpdateMoving();
  }
}

void BehaveMoveToPosition::EnterState() {
  switch (_stateCurrent) {
    case MTP_MOVING: return CreateMovementTowards(_moveToPos);
    // The point is cleared first because Finish may end this use of the behaviour.
    case MTP_FINISHED: _moveToPos = Math::ZERO; return Finish();
  }
}

void BehaveMoveToPosition::OnShutdown() {
  BehaveWithStates::OnShutdown();
  _finishOnDamage = _finishOnThreat = false;
  _moveToPos = Math::ZERO;
}

bool BehaveMoveToPosition::IsInterrupted() const {
  return (_finishOnDamage && _pOwnerActor()->_pHealth() != _healthOnStart) ||
         (_finishOnThreat && _ownerBrain->_pHasTargetValid());
}

void BehaveMoveToPosition::UpdateUnset() {
  if (!Math::Approximately(_moveToPos, Math::ZERO)) SwitchToState(MTP_MOVING);
}

void BehaveMoveToPosition::UpdateMoving() {
  if (_ownerBrain->_pIsAtCurrentDestination()) return SwitchToState(MTP_FINISHED);
  // Entering the same state again repeats the move order, for an owner that halted short of the
  // point.
  if (HasStoppedAfterMoving()) SwitchToState(MTP_MOVING);
}
