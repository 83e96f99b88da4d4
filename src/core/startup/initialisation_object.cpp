/*
 * Ties a component's life to the queue: waking enters it, destruction takes it out, and Start
 * turns the state into the answer the manager expects.
 */
#include "core/startup/initialisation_object.h"

#include "core/startup/initialisation_facade.h"

void InitialisationObject::OnCreated() {
  InitialisationFacade::Instance()->addToQueue(this);
  _currentState = InitialisationState::WAITING_TO_START;
}

void InitialisationObject::OnDestroyed() {
  _currentState = InitialisationState::FINISHED;
  // Instance would make a new facade if there were none, merely to remove a job from it.
  if (InitialisationFacade::_pExists()) InitialisationFacade::Instance()->removeFromQueue(this);
}

bool InitialisationObject::Start() {
  startInitialising();
  return _currentState != InitialisationState::WAITING_TO_START;
}
