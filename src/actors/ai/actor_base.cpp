/*
 * Carries an actor from its template to its destruction: OnCreated enters it in a table shared by
 * the actors, Initialise brings it to life, the ticks drive it, and OnDeath leads to ReturnActor,
 * which destroys its object. Decisions and motion belong to an optional brain and movement system,
 * which subclasses supply and which are updated in that order. Damage goes to the squad, then to
 * the health, and ends in either the damage events or death.
 */
#include "actors/ai/actor_base.h"

#include <algorithm>

#include "actors/ai/actor_child.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "actors/ai/movement/movement_system_base.h"
#include "actors/ai/squads/squad_base.h"
#include "core/util/collection_extensions.h"
#include "platform/content/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace {

bool HasDirection(Vector3 vector) { return !Math::Approximately(vector, Math::ZERO); }

Handle<SceneObject> LoadTemplateIfNamed(std::string_view name) {
  return name.empty() ? nullptr : Resources::LoadTemplate(name);
}

}  // namespace

ActorBase::ActorBase() = default;
ActorBase::~ActorBase() = default;

Handle<ActorBase> ActorBase::CreateActor(std::string_view templateName, Vector3 position, Quaternion rotation) {
  const Handle<SceneObject> original = LoadTemplateIfNamed(templateName);
  if (!original) return nullptr;
  SceneObject& object = Instantiate(*original);
  const Handle<ActorBase> actor = object.GetComponent<ActorBase>();
  if (!actor) {
    object.Destroy();
    return nullptr;
  }
  actor->_pPosition(position);
  actor->_actorLastPos = position;
  actor->_pForward(rotation * Math::FORWARD);
  object.SetActive(true);
  return actor;
}

Handle<ActorBase> ActorBase::FindActor(int idActor) {
  const auto found = _actorsDict->find(idActor);
  return found == _actorsDict->end() ? nullptr : found->second;
}

const std::vector<int>& ActorBase::_pActorIds() {
  // Reading the flag also clears it, so the ids are gathered again only after an actor came or
  // went. The reference returned is to a shared list, which a later call may refill.
  if (std::exchange(*_actorListDirty, false)) {
    _actorsIds->clear();
    for (const auto& [id, actor] : *_actorsDict) _actorsIds->push_back(id);
  }
  return *_actorsIds;
}

void ActorBase::_pHealth(float health) { _healthCurrent = health <= 0 ? 0 : std::min(health, _pHealthMax()); }

void ActorBase::_pForward(Vector3 forward) {
  if (HasDirection(forward)) Owner().SetRotation(Math::LookRotation(forward));
}

void ActorBase::_pRight(Vector3 right) {
  if (HasDirection(right)) Owner().SetRotation(Math::FromToRotation(Math::RIGHT, right));
}

void ActorBase::_pUp(Vector3 up) {
  if (HasDirection(up)) Owner().SetRotation(Math::FromToRotation(Math::UP, up));
}

bool ActorBase::_pIsMoving() const {
  constexpr float LEAST_SPEED = 0.00001f;
  return !GameDefines::GlobalDefines::IsApproximately(_actorVelocity, Math::ZERO, LEAST_SPEED);
}

EAllegiance ActorBase::_pAllegiance() const { return _brain ? _brain->_pAllegiance() : EAllegiance::NEUTRAL; }
bool ActorBase::_pHasTarget() const { return _brain && _brain->_pHasTarget(); }
bool ActorBase::_pHasTargetValid() const { return _brain && _brain->_pHasTargetValid(); }

void ActorBase::_pSquad(Handle<SquadBase> squad) {
  // The old squad lets go of the member while _squad still names it. Setting the same squad again
  // removes nothing.
  if (_squad && _squad != squad) _squad->RemoveMember(_idActor, /*freeActorAsWell=*/false);
  _squad = squad;
}

void ActorBase::OnCreated() {
  _dataActor = LookUpDataForActorTypeClass();
  if (_idActor == NO_ID) {
    _idActor = (*_nextIdActor)++;
    _actorsDict->emplace(_idActor, this);
    *_actorListDirty = true;
  }
  CreateAndInitialiseMovementSystem();
}

void ActorBase::OnDestroyed() {
  if (_brain) _brain->Kill();
  if (_movementSystem) _movementSystem->ShutDown();
  _actorsDict->erase(std::exchange(_idActor, NO_ID));
  *_actorListDirty = true;
}

void ActorBase::Initialise() {
  _alive = _inUse = _firstUpdate = true;
  _pHealth(_pHealthMax());
  CreateAndInitialiseBrain();
  // A copy, since activating a child makes it and its siblings register.
  for (const Handle<ActorChild>& child : std::vector(_childrenActors)) {
    if (child) child->Owner().SetActive(true);
    // Checked again, since activating the child may have run code that destroyed it.
    if (child) child->Initialise();
  }
  if (_initialSquad) _initialSquad->AddMember(this);
}

// An actor needs neither a brain nor a movement system: null is a valid answer, and the callers
// test for it.
std::unique_ptr<BrainActorBase> ActorBase::CreateBrainForActorTypeClass() { return nullptr; }
std::unique_ptr<MovementSystemBase> ActorBase::CreateMovementSystemForActorTypeClass() { return nullptr; }

void ActorBase::CreateAndInitialiseBrain() {
  if (!_brain) _brain = CreateBrainForActorTypeClass();
  if (_brain) _brain->Initialise();
}

void ActorBase::CreateAndInitialiseMovementSystem() {
  if (!_movementSystem) _movementSystem = CreateMovementSystemForActorTypeClass();
  if (_movementSystem) _movementSystem->Initialise();
}

void ActorBase::RegisterChildActor(Handle<ActorChild> child) {
  if (!child) return;
  if (!CollectionExtensions::Contains(_childrenActors, child)) _childrenActors.push_back(child);
  child->Initialise();
}

void ActorBase::Teleport(Vector3 position, Vector3 direction) {
  _pPosition(position);
  _pForward(direction);
  // By index, with the size read anew each time, since OnTeleport might register another child and
  // so move the vector's elements.
  for (size_t i = 0; i < _childrenActors.size(); ++i) {
    if (_childrenActors[i]) _childrenActors[i]->OnTeleport();
  }
}

void ActorBase::Tick() {
  if (!_pIsAlive()) return;
  // The first tick starts measuring from wherever the actor stands by now, so that a move made
  // since its creation does not count as speed.
  if (std::exchange(_firstUpdate, false)) RememberPose();
  UpdateInCameraView();
  if (_brain) _brain->Update();
  if (_movementSystem) _movementSystem->Update();
}

void ActorBase::FixedTick() {
  if (!_pIsAlive()) return;
  if (_brain) _brain->FixedUpdate();
  if (_movementSystem) _movementSystem->FixedUpdate();
}

void ActorBase::LateTick() {
  if (!_pIsAlive()) return;
  // Measured before the late updates, which thus see this frame's velocity, and before
  // RememberPose, after which the distance would be zero.
  MeasureVelocity();
  if (_brain) _brain->LateUpdate();
  if (_movementSystem) _movementSystem->LateUpdate();
  RememberPose();
}

void ActorBase::OnDrawGizmos() {
  if (_renderDebugInfoBehaviours && _brain) _brain->OnDrawGizmos();
}

void ActorBase::RememberPose() {
  _actorLastPos = _pPosition();
  _actorLastForward = _pForward();
}

void ActorBase::MeasureVelocity() {
  // An actor that was made during this frame has not ticked yet, and so has no earlier position to measure from.
  if (_firstUpdate || Time::Delta() == 0) return;
  // A move from x = 2 to x = 2.5 in 0.02 seconds gives a velocity of 25 along x. While time stands
  // still, the last velocity stays.
  _actorVelocity = (_pPosition() - _actorLastPos) / Time::Delta();
  _speedCurrent = glm::length(_actorVelocity);
}

void ActorBase::TakeDamage(float amount, Vector3 /*pos*/, Vector3 /*normal*/, int /*damagerActorId*/, bool /*quiet*/,
                           int /*damageType*/) {
  // A negative _healthMaxBase makes the actor immune to damage.
  if (!_alive || _healthMaxBase < 0) return;
  // The squad hears the full amount, before health is clamped: 25 points against a health of 10
  // are reported as 25, though health stops at 0.
  if (_squad) _squad->OnSquadMemberTakeDamage(_idActor, amount);
  _pHealth(_healthCurrent - amount);
  // A deadly hit goes to OnDeath and raises neither of the damage events below.
  if (_healthCurrent <= 0) return OnDeath(/*quiet=*/false);
  _onTakeDamageSpecificActor.Raise(*this);
  _onTakeDamageAnyActor->Raise(_idActor, amount, _pAllegiance());
}

void ActorBase::OnDeath(bool quiet) {
  // Cleared before anyone is told of the death, so that TakeDamage refuses any further damage that
  // a listener deals in turn.
  _alive = false;
  if (!quiet) SpawnPrefabsOnDeath();
  if (_squad) _squad->OnSquadMemberDeath(_idActor);
  if (_brain) _brain->OnOwnerDeath();
  if (_movementSystem) _movementSystem->OnOwnerDeath();
  NotifySpawnControllerOfDeathOrDespawn();
  _onDeath.Raise(*this);
  // A child actor is left dead, but its object is not destroyed here.
  if (!_isChildActor) ReturnActor();
}

void ActorBase::SpawnPrefabsOnDeath() const {
  for (const std::string& name : _prefabsOnDeath) {
    if (const Handle<SceneObject> prefab = LoadTemplateIfNamed(name))
      Instantiate(*prefab, _pTargetPos(), _pTargetRot());
  }
}

void ActorBase::ReturnActor() {
  _inUse = false;
  Owner().Destroy();
}
