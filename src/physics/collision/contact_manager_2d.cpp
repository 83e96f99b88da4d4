/*
 * Carries contacts through a detection pass: the begin call marks those in use as Old, each
 * detected pair becomes Persist or New, and the end call drops what is still Old. The calls must
 * come in that order. End notices go out first, then culling and sorting run, then begin notices,
 * so a contact culled while New gets neither notice.
 */
#include "physics/collision/contact_manager_2d.h"

#include "devtools/drawing/debug_draw.h"
#include "physics/collision/collision_profiler.h"
#include "platform/base/log.h"

namespace VeltoPhysics {

// A deque that grows at its end leaves its elements in place, so the pointers given to the pool
// stay good.
ContactManager2d::ContactManager2d(int maxContacts)
    : _contactPool(maxContacts, [this] { return &_contacts.emplace_back(); }) {}

void ContactManager2d::DestroyContact(Contact2d& contact) {
  // Resetting first lets go of both colliders, so a contact waiting in the pool keeps nothing
  // alive.
  contact.Reset();
  _contactPool.Free(&contact);
}

void ContactManager2d::OnBeginCollisionDetection() {
  for (Contact2d* contact : ActiveContacts()) contact->State(ContactState::Old);
}

bool ContactManager2d::OnCollisionDetected(Collider2d& colliderA, Collider2d& colliderB,
                                           const Collision2d::Result& collisionResult) {
  Contact2d* contact = colliderA.FindContactWith(colliderB);
  if (contact) {
    contact->State(ContactState::Persist);
  } else if ((contact = CreateContact())) {
    contact->SetColliders(colliderA, colliderB);
    contact->State(ContactState::New);
  } else {
    Log::Warning(
        Format("[ContactManager2d] Failed to allocate contact.  Consider increasing contact buffer size (currently {})",
               _contactPoolSize()));
    return false;
  }
  const auto& [normal, position, penetration, time] = collisionResult;
  // A remembered contact may hold this pair the other way round, so colliderA goes along as the
  // viewpoint of the result.
  contact->SetProperties(normal, position, penetration, time, colliderA);
  return true;
}

void ContactManager2d::OnEndCollisionDetection() {
  for (Contact2d* contact : ActiveContacts()) {
    if (contact->State() != ContactState::Old) continue;
    // Both colliders hear of the end before the contact is destroyed, because that clears its
    // pointers to them.
    contact->ColliderA()->OnEndContact(*contact);
    contact->ColliderB()->OnEndContact(*contact);
    DestroyContact(*contact);
  }
  if (_isOcclusionCullingEnabled) DoOcclusionCulling();
  if (_isSortContacts) _SortContacts();
  for (Contact2d* contact : ActiveContacts()) {
    if (contact->State() != ContactState::New) continue;
    contact->ColliderA()->OnBeginContact(*contact);
    contact->ColliderB()->OnBeginContact(*contact);
  }
}

void ContactManager2d::DoOcclusionCulling() {
  const CollisionProfiler::Section section("contact_occlusion_culling");
  for (Contact2d* contact : ActiveContacts()) {
    if (contact->State() != ContactState::New) continue;
    const Collider2d& a = *contact->ColliderA();
    const Collider2d& b = *contact->ColliderB();
    // Destroying a contact unlinks it at once, so later ones are not tested against it, and two
    // that hide each other lose only one.
    if (a.IsDynamic() != b.IsDynamic() && contact->IsOccluded(a.IsDynamic() ? a : b)) DestroyContact(*contact);
  }
}

void ContactManager2d::_SortContacts() {
  std::list<Contact2d*>& contacts = _contactPool.ActiveList();
  for (auto next = contacts.begin(); next != contacts.end();) {
    // The walk steps on before the node moves. With S for other pairs and D for dynamic ones, S1
    // D1 S2 D2 becomes D2 D1 S1 S2.
    const auto node = next++;
    if ((*node)->ColliderA()->IsDynamic() && (*node)->ColliderB()->IsDynamic()) {
      contacts.splice(contacts.begin(), contacts, node);
    }
  }
}

void ContactManager2d::DebugRenderContacts(const TransformPointFn& transformPoint, float normalLength) {
  for (const Contact2d* contact : ActiveContacts()) {
    const Collider2d& a = *contact->ColliderA();
    const Vector2 position = contact->GetPosition(a);
    const Vector3 start = transformPoint({position, 0});
    const Vector3 tip = transformPoint({position + contact->Penetration() * contact->GetNormal(a), 0});
    DebugDraw::DrawLine(start, tip, Colors::RED);
    const float rest = normalLength - glm::distance(start, tip);
    if (rest > 0) DebugDraw::DrawLine(tip, tip + Math::Normalized(tip - start) * rest, Colors::GREEN);
  }
}

}  // namespace VeltoPhysics
