#pragma once

#include <deque>

#include "physics/collision/contact_2d.h"

namespace VeltoPhysics {

// Turns the pairs that each pass detects into contacts that begin, persist and end, and tells the colliders. Its world
// owns it, and it owns a fixed number of contacts. Those still in use when it goes end without notices.
class ContactManager2d {
 public:
  // Good for one loop, in which the current contact may be destroyed.
  using ContactWalk = ObjectPool<Contact2d*>::ActiveWalk;

  explicit ContactManager2d(int maxContacts);

  bool IsOcclusionCullingEnabled() const { return _isOcclusionCullingEnabled; }
  void IsOcclusionCullingEnabled(bool isEnabled) { _isOcclusionCullingEnabled = isEnabled; }
  bool IsSortContacts() const { return _isSortContacts; }
  void IsSortContacts(bool isSortContacts) { _isSortContacts = isSortContacts; }

  ContactWalk ActiveContacts() { return _contactPool.ActiveObjects(); }
  int _contactPoolSize() const { return _contactPool.Size(); }
  // Null when all are in use.
  Contact2d* CreateContact() { return _contactPool.Allocate(); }
  void DestroyContact(Contact2d& contact);

  void OnBeginCollisionDetection();
  // The result is as colliderA sees it. False when there is no contact left for the pair.
  bool OnCollisionDetected(Collider2d& colliderA, Collider2d& colliderB, const Collision2d::Result& collisionResult);
  void OnEndCollisionDetection();

  // Drops the new contacts with static colliders that lie behind another surface, such as the seams of a floor.
  void DoOcclusionCulling();
  // Moves the contacts between two dynamic colliders to the front, which reverses their order every time.
  void _SortContacts();

  // Red for the penetration, and green for the rest of the normal.
  void DebugRenderContacts(const TransformPointFn& transformPoint, float normalLength);

 private:
  std::deque<Contact2d> _contacts;
  ObjectPoolFF<Contact2d*> _contactPool;
  bool _isOcclusionCullingEnabled = true;
  bool _isSortContacts = true;
};

}  // namespace VeltoPhysics
