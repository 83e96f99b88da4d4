/*
 * Drives a behaviour between the push that lends it a brain and the Shutdown that takes the brain
 * away. The three update calls reach their hooks while _pShouldUpdate holds, and Update first
 * refreshes the cached allegiance, position and forward that the hooks read.
 */
#include "actors/ai/brain/behave_base.h"

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"

BehaveBase::BehaveBase() { _behaves->push_back(this); }
BehaveBase::~BehaveBase() { std::erase(*_behaves, this); }

void BehaveBase::_pOwnerBrain(Handle<BrainActorBase> brain) {
  _ownerBrain = brain;
  if (brain) _ownerAllegiance = brain->_pAllegiance();
}

Handle<ActorBase> BehaveBase::_pOwnerActor() const { return _ownerBrain ? _ownerBrain->_pOwnerActor() : nullptr; }

bool BehaveBase::_pShouldUpdate() const { return !_paused && _pHasOwner() && _pOwnerActor()->_pIsAlive(); }

void BehaveBase::Update() {
  if (!_pShouldUpdate()) return;
  _ownerAllegiance = _ownerBrain->_pAllegiance();
  // The brain's position changes in its physics step, so two updates between steps leave both
  // positions equal.
  _ourPosLast = std::exchange(_ourPosCurrent, _ownerBrain->_pOurPos());
  _ourForward = _ownerBrain->_pOurForward();
  OnUpdate();
}

void BehaveBase::FixedUpdate() {
  if (_pShouldUpdate()) OnFixedUpdate();
}

void BehaveBase::LateUpdate() {
  if (_pShouldUpdate()) OnLateUpdate();
}

void BehaveBase::Pause() {
  _paused = true;
  OnPause();
}

void BehaveBase::UnPause() {
  _paused = false;
  OnUnPause();
}

void BehaveBase::Shutdown() {
  OnShutdown();
  _paused = false;
  _ownerBrain = nullptr;
}

void BehaveBase::Finish() {
  _paused = false;
  _type = EBType::NUM_BTYPE;
  // The pop runs Shutdown, which clears _ownerBrain, so the brain cannot be reached through this
  // behaviour afterwards.
  if (_ownerBrain) _ownerBrain->PopBehaviour(_pBehaviourType(), EBType::NUM_BTYPE);
}

void BehaveBase::FaceTarget() const {
  _pOwnerActor()->_pForward(Math::Normalized(_ownerBrain->_pTargetInfo()._positionTarget - _ownerBrain->_pOurPos()));
}
