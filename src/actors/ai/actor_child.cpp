/*
 * Ties a mounted actor to the nearest actor above it, through registration, shared life and news
 * of its death. Creation records the mounting position and lists the child; the first frame
 * initialises it, stores its axes and then finds the parent. From then on each tick restores the
 * position, while turning is left free within the ranges.
 */
#include "actors/ai/actor_child.h"

#include "actors/ai/brain/brain_actor_base.h"
#include "platform/base/log.h"

namespace {

// Angles above 180 are first made negative, to match the ranges: with a range of -30 to 30, 350
// becomes -10 and is kept, while 300 becomes -60 and ends at -30.
float ClampAngle(float angle, Vector2 range) {
  return Math::Clamp(angle > 180 ? angle - 360 : angle, range.x, range.y);
}

}  // namespace

bool ActorChild::_pIsAlive() const {
  // A subclass that restores a maximum of 0 or more lives and dies by itself; otherwise a child
  // without a parent counts as dead.
  if (_healthMaxBase >= 0) return ActorBase::_pIsAlive();
  return _parentActor && _parentActor->_pIsAlive();
}

void ActorChild::OnCreated() {
  _healthMaxBase = -1;
  _isChildActor = true;
  _localPosition = Owner().LocalPosition();
  ActorBase::OnCreated();
  _actorChilds->emplace_back(this);
  _idActorChildChar = (*_nextIdActorChild)++;
}

void ActorChild::OnEnabled() {
  if (_needToRegisterOnUse) FindAndRegisterWithParentActor();
}

void ActorChild::OnFirstFrame() {
  ActorBase::OnFirstFrame();
  const float sign = _forwardDirectionInverted ? -1 : 1;
  _originalForwardLocal = sign * Owner().InverseTransformDirection(_pForward());
  _originalRightLocal = sign * Owner().InverseTransformDirection(_pRight());
  FindAndRegisterWithParentActor();
}

void ActorChild::OnDestroyed() {
  ActorBase::OnDestroyed();
  std::erase(*_actorChilds, Handle<ActorChild>(this));
}

void ActorChild::Tick() {
  ActorBase::Tick();
  if (Owner().LocalPosition() != _localPosition) Owner().SetLocalPosition(_localPosition);
}

std::unique_ptr<BrainActorBase> ActorChild::CreateBrainForActorTypeClass() {
  return std::make_unique<BrainActorBase>(this);
}

void ActorChild::OnDeath(bool quiet) {
  ActorBase::OnDeath(quiet);
  if (_parentActor) _parentActor->OnChildActorDeath(*this);
}

void ActorChild::FindAndRegisterWithParentActor() {
  const Handle<SceneObject> parent = Owner().Parent();
  // The search starts one level up, so the child cannot find itself. Enabling and the first frame
  // can both come here, so a parent may be handed the same child twice.
  _parentActor = parent ? parent->GetComponentInParents<ActorBase>() : nullptr;
  if (_parentActor) return _parentActor->RegisterChildActor(this);
  Log::Warning(Format("ActorChild::FindAndRegisterWithParentActor - a child actor doesn't seem to have a parent actor. "
                      "this actor child will not work correctly. ChildActorName: {}",
                      Name()),
               this);
}

void ActorChild::ResetLookDirection(bool force) {
  const Vector3 ahead = Owner().TransformDirection(_originalForwardLocal);
  _lookAtPosDesired = _pLookOrigin() + ahead * OFFSET_LOOK_AT_POS;
  if (!force) return;
  _lookAtPosActual = _lookAtPosDesired;
  _pForward(ahead);
}

void ActorChild::UpdateLookAtPos() {
  const Vector3 angles = Owner().LocalEulerAngles();
  _currentRotation = {ClampAngle(angles.x, _xRotRange), ClampAngle(angles.y, _yRotRange),
                      ClampAngle(angles.z, _zRotRange)};
  if (Math::Approximately(_currentRotation, angles)) return;
  Owner().SetLocalEulerAngles(_currentRotation);
  // This must follow the clamped rotation, because the point is taken from the new forward axis.
  _lookAtPosActual = _pLookOrigin() + _pForward() * OFFSET_LOOK_AT_POS;
}
