#pragma once

#include <list>

#include "core/util/object_pool_ff.h"
#include "physics/collision/collider_2d.h"

namespace VeltoPhysics {

// Null in the pool, New in the pass that made it, and later Old in each pass until its pair is detected again.
enum class ContactState { Null, New, Persist, Old };
VELTO_ENUM(ContactState, Null, New, Persist, Old)

// One touching pair, remembered from pass to pass. A ContactManager2d owns it. While in use it is in the contact lists
// of both colliders, and keeps them alive.
class Contact2d : public IObjectPoolFFItem<Contact2d*> {
 public:
  Contact2d() = default;
  Contact2d(const Contact2d&) = delete;
  Contact2d& operator=(const Contact2d&) = delete;
  ~Contact2d() { Reset(); }

  void Reset();
  void SetColliders(Collider2d& collA, Collider2d& collB);
  void SetProperties(Vector2 normal, Vector2 position, float penetration, float time, const Collider2d& wrtCollider);

  // In the order in which they were first detected. Null while it is reset.
  Collider2d* ColliderA() const { return _colliderA.get(); }
  Collider2d* ColliderB() const { return _colliderB.get(); }
  float Penetration() const { return _penetration; }
  float _pTime() const { return _time; }
  ContactState State() const { return _state; }
  void State(ContactState state) { _state = state; }
  bool IsSolid() const { return _colliderA && _colliderA->IsSolid() && _colliderB->IsSolid(); }

  Collider2d* GetOtherCollider(const Collider2d& wrtCollider) const {
    return IsB(wrtCollider) ? ColliderA() : ColliderB();
  }
  Vector2 GetNormal(const Collider2d& wrtCollider) const { return IsB(wrtCollider) ? -_normal : _normal; }
  // Changing sides moves it along the normal, where Result::Flip moves against it.
  Vector2 GetPosition(const Collider2d& wrtCollider) const {
    return IsB(wrtCollider) ? _position + _penetration * _normal : _position;
  }
  // Whether it lies behind the surface of another solid contact of that collider.
  bool IsOccluded(const Collider2d& wrtCollider) const;

 private:
  using List = std::list<Contact2d*>;

  bool IsB(const Collider2d& collider) const { return &collider == _colliderB.get(); }

  ColliderPtr _colliderA;
  ColliderPtr _colliderB;
  List _unlinkedNodes{this, this};  // spliced to the colliders and back, so that linking allocates nothing
  const List::iterator _colliderListNodeA = _unlinkedNodes.begin();
  const List::iterator _colliderListNodeB = std::next(_unlinkedNodes.begin());
  Vector2 _normal;    // as A sees it
  Vector2 _position;  // likewise
  float _penetration = 0;
  float _time = 0;
  ContactState _state = ContactState::Null;
};

}  // namespace VeltoPhysics
