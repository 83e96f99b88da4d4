/*
 * Links a contact into the lists of its two colliders and takes it out again by moving the same
 * two list nodes. SetColliders has to come before SetProperties, which compares its viewpoint with
 * B and stores the figures as A sees them.
 */
#include "physics/collision/contact_2d.h"

#include <algorithm>

#include "platform/base/log.h"

namespace VeltoPhysics {

void Contact2d::Reset() {
  if (_colliderA) {
    // The nodes go home while the pointers still hold the colliders, whose lists they sit in.
    _unlinkedNodes.splice(_unlinkedNodes.end(), _colliderA->_contactList, _colliderListNodeA);
    _unlinkedNodes.splice(_unlinkedNodes.end(), _colliderB->_contactList, _colliderListNodeB);
  }
  _colliderA = _colliderB = nullptr;
  _normal = _position = {0, 0};
  _penetration = _time = 0;
  _state = ContactState::Null;
}

void Contact2d::SetColliders(Collider2d& collA, Collider2d& collB) {
  if (_colliderA) return Log::Error("[Contact2d] Attempting to change contact colliders...must Reset first");
  std::tie(_colliderA, _colliderB) = std::pair(collA.shared_from_this(), collB.shared_from_this());
  collA._contactList.splice(collA._contactList.end(), _unlinkedNodes, _colliderListNodeA);
  collB._contactList.splice(collB._contactList.end(), _unlinkedNodes, _colliderListNodeB);
}

void Contact2d::SetProperties(Vector2 normal, Vector2 position, float penetration, float time,
                              const Collider2d& wrtCollider) {
  _normal = IsB(wrtCollider) ? -normal : normal;
  // Seen from B with normal (0, 1), penetration 2 and position (0, 0), the stored position is (0,
  // 2) and the stored normal (0, -1).
  _position = IsB(wrtCollider) ? position + penetration * normal : position;
  _penetration = penetration;
  _time = time;
}

bool Contact2d::IsOccluded(const Collider2d& wrtCollider) const {
  const Vector2 position = GetPosition(wrtCollider);
  return std::ranges::any_of(wrtCollider.ContactList(), [&](const Contact2d* other) {
    // A contact level with the other surface gives 0 and is not hidden.
    return other != this && other->IsSolid() &&
           glm::dot(position - other->GetPosition(wrtCollider), other->GetNormal(wrtCollider)) < 0;
  });
}

}  // namespace VeltoPhysics
