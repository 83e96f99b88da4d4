/*
 * Asks the brain for a home until it gets one, walks there, and repeats the move order if the
 * owner halts on the way.
 */
#include "actors/ai/behaviours/behave_return_home.h"

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"

void BehaveReturnHome::UpdateState() {
  switch (_stateCurrent) {
    case RH_UNSET: return UpdateUnset();
    case RH_MOVING: return UpdateMoving();
  }
}

void BehaveReturnHome::EnterState() {
  switch (_stateCurrent) {
    case RH_UNSET: _homePos = Math::ZERO; return;
    case RH_MOVING: return CreateMovementTowards(_homePos);
    // Destroying the owner takes the place of Finish, so the behaviour doesn't pop itself in that
    // case.
    case RH_FINISHED: return _destroyOnArrival ? _pOwnerActor()->ReturnActor() : Finish();
  }
}

void BehaveReturnHome::OnShutdown() {
  BehaveWithStates::OnShutdown();
  // Reset so that a later use only pops itself unless told otherwise.
  _destroyOnArrival = false;
}

void BehaveReturnHome::UpdateUnset() {
  _homePos = _ownerBrain->_pHomePosition();
  if (!Math::Approximately(_homePos, Math::ZERO)) SwitchToState(RH_MOVING);
}

void BehaveReturnHome::UpdateMoving() {
  if (_ownerBrain->_pIsAtCurrentDestination()) return SwitchToState(RH_FINISHED);
  if (HasStoppedAfterMoving()) SwitchToState(RH_MOVING);
}
