/*
 * Runs a brain's frame and physics steps and keeps its target. In Update the knowledge system
 * names the best target by id, UpdateTarget turns the id into an actor and its TargetInfo, the top
 * behaviours act on that, and UpdateAttacks closes the frame. FixedUpdate refreshes the owner's
 * position, the arrival flag and the target's details. Initialise must come first, since it sizes
 * the stacks and sets _shouldUpdate, which the steps test.
 */
#include "actors/ai/brain/brain_actor_base.h"

#include "actors/ai/actor_dummy_target.h"
#include "actors/ai/brain/behave_base.h"
#include "actors/ai/knowledge/knowledge_system_base.h"

BrainActorBase::BrainActorBase(Handle<ActorBase> ownerActor) : _ownerActor(ownerActor) {}
// Defined here because destroying the unique_ptr needs the full KnowledgeSystemBase, which the
// header just declares.
BrainActorBase::~BrainActorBase() = default;

void BrainActorBase::Initialise() {
  if (_ownerActor) _brainData = _ownerActor->_pDataActor();
  CreateAndInitialiseKnowledge();
  LookUpDefaultBehaviours();
  // LookUpDefaultBehaviours has to size the stacks before this, as a push does nothing until then.
  RevertToDefaultBehaviours(EBType::NUM_BTYPE);
  _shouldUpdate = true;
}

void BrainActorBase::CreateAndInitialiseKnowledge() {
  if (_knowledgeSystem) return;
  _knowledgeSystem = std::make_unique<KnowledgeSystem::KnowledgeSystemBase>();
  _knowledgeSystem->Initialise(_ownerActor, this, nullptr);
}

void BrainActorBase::Update() {
  if (!_ownerActor || !_shouldUpdate) return;
  if (_knowledgeSystem) _knowledgeSystem->Update();
  // Comes before the behaviours, so one that calls FaceTarget overrides the direction of travel.
  UpdateDefaultLookDirection();
  UpdateTarget();
  RunTops(&BehaveBase::Update);
  UpdateAttacks();
}

void BrainActorBase::FixedUpdate() {
  if (!_shouldUpdate) return;
  if (_ownerActor) {
    _ourPos = _ownerActor->_pPosition();
    _ourForward = _ownerActor->_pForward();
  }
  _isAtDestination = IsWithinArrivalRange(_ourPos);
  UpdateTargetInfo();
  RunTops(&BehaveBase::FixedUpdate);
}

void BrainActorBase::LateUpdate() {
  if (_shouldUpdate) RunTops(&BehaveBase::LateUpdate);
}

void BrainActorBase::OnDrawGizmos() { RunTops(&BehaveBase::OnDrawGizmos); }

void BrainActorBase::UpdateDefaultLookDirection() {
  if (_shouldUpdate && _pIsMoving()) _ownerActor->_pForward(Math::Normalized(_ownerActor->_pVelocity()));
}

void BrainActorBase::UpdateAttacks() {
  _attackRequestedMelee = 0;
  _attackRequestedRanged = false;
}

void BrainActorBase::OnOwnerDeath() {
  if (_knowledgeSystem) _knowledgeSystem->ClearAllKnowledge();
  StopAllMovement(/*force=*/true);
  ShutDown();
}

void BrainActorBase::ShutDown() {
  // Cleared first: a behaviour pushed by another's OnShutdown can outlive the removal below, and
  // must not be updated.
  _shouldUpdate = false;
  RemoveBehaviour(EBType::NUM_BTYPE);
}

void BrainActorBase::Kill() {
  if (_knowledgeSystem) _knowledgeSystem->Shutdown();
  RemoveBehaviour(EBType::NUM_BTYPE);
  _targetInfo.Reset();
}

bool BrainActorBase::_pIsMoving() const { return _ownerActor && _ownerActor->_pIsMoving(); }
// A moving owner gives 1 at any speed, so 0.2 and 6 read alike.
float BrainActorBase::_pSpeedNormalised() const { return _ownerActor && _ownerActor->_pSpeed() > 0 ? 1 : 0; }
bool BrainActorBase::HasLivingOwner() const { return _ownerActor && _ownerActor->_pIsAlive(); }

bool BrainActorBase::IsWithinArrivalRange(Vector3 position) const {
  // Comparing squares spares a root: with a range of 2, an offset of (1, 0, 1) gives 2 <= 4 and
  // counts as arrived.
  return Math::SqrLength(_destinationPos - position) <= _arrivalRange * _arrivalRange;
}

void BrainActorBase::IssueMoveOrder(Vector3 destination, float speedNormalised) {
  if (!HasLivingOwner()) return;
  _destinationPos = destination;
  _ownerActor->IssueMoveOrder(_destinationPos, speedNormalised);
  // Several frames may pass before the next physics step, and the old answer was about another place.
  _isAtDestination = _ownerActor && IsWithinArrivalRange(_ownerActor->_pPosition());
}

void BrainActorBase::StopAllMovement(bool /*force*/) {
  if (HasLivingOwner()) _ownerActor->StopAllMovement();
}

bool BrainActorBase::_pHasTarget() const { return _idActorBestTarget != ActorBase::NO_ID && _targetInfo._actorTarget; }

void BrainActorBase::_pIdActorBestTarget(int idActor) {
  _idActorBestTarget = idActor;
  const Handle<ActorBase> cached = _targetInfo._actorTarget;
  // Details of another actor must not pass for the new target's. Going from 7 to 9 clears them
  // until UpdateTarget finds 9, while setting 7 again keeps them.
  if (!cached || cached->_pIdActor() != idActor) _targetInfo.Reset();
}

void BrainActorBase::UpdateTarget() {
  const Handle<ActorBase> before = _targetInfo._actorTarget;
  if (_idActorBestTarget != ActorBase::NO_ID) {
    const Handle<ActorBase> target = ActorBase::FindActor(_idActorBestTarget);
    _targetInfo._actorTarget = target;
    // A missing or dead target goes through the setter, which also resets the details.
    if (!target || !target->_pIsAlive()) _pIdActorBestTarget(ActorBase::NO_ID);
  }
  // The behaviours run next, and cannot wait for the physics step to tell them where a new target is.
  if (!_hadTarget || _targetInfo._actorTarget != before) UpdateTargetInfo();
  _hadTarget = _pHasTarget();
}

void BrainActorBase::UpdateTargetInfo() {
  if (!_shouldUpdate || !_pHasTarget() || !_ownerActor) return;
  const Handle<ActorBase> target = _targetInfo._actorTarget;
  const Vector3 toTarget = target->_pTargetPos() - _ownerActor->_pLookOrigin();
  // Distance and directions run from the owner's look origin to the target's aim point, not
  // between the two actors' positions.
  _targetInfo = {
      ._fullyOnScreen = target->_pIsInCameraViewFull(),
      ._dummyTarget = ActorDummyTarget::DoesActorIdBelongToDummyTarget(target->_pIdActor()),
      ._actorTarget = target,
      ._speed = glm::length(target->_pVelocity()),
      ._distToTarget = glm::length(toTarget),
      ._positionFloor = target->_pPosition(),
      ._positionTarget = target->_pTargetPos(),
      ._forward = target->_pForward(),
      ._moveDir = Math::Normalized(target->_pVelocity()),
      ._dirToTarget = Math::Normalized(toTarget),
      ._dirToTargetFlat = Math::Normalized(Vector3(toTarget.x, 0, toTarget.z)),
  };
}
