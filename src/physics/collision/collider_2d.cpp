#include "physics/collision/collider_2d.h"

#include <glm/common.hpp>

#include "physics/collision/collision_2d.h"
#include "physics/collision/collision_world_2d.h"
#include "physics/collision/contact_2d.h"
#include "platform/base/log.h"

namespace VeltoPhysics {
namespace {

// One faulty owner must not leave the pass half done for all the others.
template <class Notice>
void Notify(Handle<Collider2d::IOwner> owner, Notice&& notice) {
  if (owner) Guarded(nullptr, [&] { notice(*owner); });
}

}  // namespace

Collider2d::Collider2d(Handle<IOwner> owner) : _owner(owner) {
  if (!_owner) Log::Error("[Collider2d] Must have owner!");
}

void Collider2d::Initialise(ColliderShape shape, Vector2 offset, Vector2 extents, bool isTrigger) {
  _shape = shape;
  _isTrigger = isTrigger;
  SetOffsetExtents(offset, extents, true);
}

void Collider2d::SetOffsetExtents(Vector2 offset, Vector2 extents, bool isForceRefresh) {
  if (!isForceRefresh && Math::Approximately(offset, _offset) && Math::Approximately(extents, _extents)) return;
  _offset = offset;
  _extents = extents;
  RefreshBounds();
}

void Collider2d::RefreshCachedData() {
  _cachedTransform = Transform();
  _cachedVelocity = Velocity();
  _cachedIsStatic = IsStatic();
}

void Collider2d::RefreshBounds() {
  _extents = glm::abs(_extents);
  _bounds.SetCentreExtents(_offset, _extents);
  RefreshCachedData();
  if (!(IsVertexShape() && _isVerticesTransformed)) _bounds.Transform(_cachedTransform);
}

void Collider2d::OnOwnerPositionChanged(bool isInstantaneous) {
  RefreshBounds();
  if (isInstantaneous) _ResetPrevPos();
}

Contact2d* Collider2d::FindContactWith(const Collider2d& otherCollider) const {
  for (Contact2d* contact : _contactList) {
    if (contact->ColliderA() == &otherCollider || contact->ColliderB() == &otherCollider) return contact;
  }
  return nullptr;
}

bool Collider2d::ContainsPoint(Vector2 point) { return Collision2d::ColliderContainsPoint(*this, point); }

Collider2d::Response Collider2d::DoSimpleCollisionResponse(float bounce, float friction) const {
  Response response;
  const Vector2 velocity = Velocity();
  for (const Contact2d* contact : _contactList) {
    const Collider2d& other = *contact->GetOtherCollider(*this);
    if (other.IsTrigger()) continue;

    // Earlier contacts may have pushed it far enough already.
    const Vector2 normal = contact->GetNormal(*this);
    const float depth = contact->Penetration() - glm::dot(response.deltaPos, normal);
    if (!(depth > 0)) continue;
    response.deltaPos += depth * normal;

    const Vector2 relativeVelocity = velocity + response.deltaVel - other.Velocity();
    const float closingSpeed = -glm::dot(relativeVelocity, normal);
    if (!(closingSpeed > 0)) continue;
    const float normalImpulse = contact->State() == ContactState::New ? (1 + bounce) * closingSpeed : closingSpeed;
    const Vector2 tangent(normal.y, -normal.x);
    const float grip = normalImpulse * friction;
    const float tangentImpulse = -Math::Clamp(glm::dot(relativeVelocity, tangent), -grip, grip);
    response.deltaVel += normalImpulse * normal + tangentImpulse * tangent;
  }
  return response;
}

void Collider2d::OnAddRemove(CollisionWorld2d& world, bool isAdd) {
  _world = isAdd ? &world : nullptr;
  if (isAdd) _ResetPrevPos();
  Notify(_owner, [&](IOwner& owner) { owner.OnAddRemove(world, isAdd); });
}

bool Collider2d::OnCollisionDetected(Collider2d& otherCollider, const Collision2d::Result& result) {
  bool isAccepted = false;
  Notify(_owner, [&](IOwner& owner) { isAccepted = owner.OnCollisionDetected(otherCollider, result); });
  return isAccepted;
}

void Collider2d::OnBeginContact(const Contact2d& contact) {
  Notify(_owner, [&](IOwner& owner) { owner.OnBeginContact(*contact.GetOtherCollider(*this)); });
}

void Collider2d::OnEndContact(const Contact2d& contact) {
  Notify(_owner, [&](IOwner& owner) { owner.OnEndContact(*contact.GetOtherCollider(*this)); });
}

}  // namespace VeltoPhysics
