/*
 * Advances the timers before the subclass's step, and routes each change of state through
 * SwitchToState, which restarts the state's timer even when the state stays the same.
 */
#include "actors/ai/behaviours/behave_with_states.h"

#include "actors/ai/brain/brain_actor_base.h"
#include "platform/time/time.h"

void BehaveWithStates::OnUpdate() {
  _timerBehaviour += Time::Delta();
  _timerState += Time::Delta();
  UpdateState();
}

void BehaveWithStates::SwitchToState(int state) {
  _timerState = 0;
  _stateCurrent = state;
  if (state == UNSET && _ownerBrain) _ownerBrain->StopAllMovement();
  EnterState();
}

void BehaveWithStates::ReturnToUnset() {
  if (_stateCurrent != UNSET) SwitchToState(UNSET);
}

void BehaveWithStates::CreateMovementTowards(Vector3 point) {
  _hasMoved = false;
  _ownerBrain->IssueMoveOrder(point, /*speedNormalised=*/1);
}

bool BehaveWithStates::HasStoppedAfterMoving() {
  const bool isMoving = _ownerBrain->_pIsMoving();
  // Standing still right after an order is not a halt: the answers to still, moving, still are
  // false, false, true.
  _hasMoved |= isMoving;
  return _hasMoved && !isMoving;
}

// As a new order re-enters the state, a stuck owner gets one at most every 1.5 seconds.
bool BehaveWithStates::IsStalled() const { return !_ownerBrain->_pIsMoving() && _timerState >= _cTimeBeforePathRePlan; }
