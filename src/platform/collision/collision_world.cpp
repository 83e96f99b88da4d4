/*
 * Keeps the list of enabled colliders and turns overlaps into trigger messages. After each fixed
 * step it finds all pairs of trigger and visitor anew and reports those that the step before did
 * not have.
 */
#include "platform/collision/collision_world.h"

#include <algorithm>

#include "platform/collision/collision.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"

CollisionWorld& CollisionWorld::Current() { return *Engine::Current().FindDevice<CollisionWorld>(); }

void CollisionWorld::Remove(Collider& collider) {
  std::erase(_colliders, &collider);
  // Forgotten now, so that it enters afresh even if it is back before the next step.
  for (Visit& visit : _visits) {
    // Blanked rather than erased, because a handler may cause this while AfterFixedStep is walking
    // the list by index.
    if (visit.trigger == &collider || visit.visitor == &collider) visit = {};
  }
}

void CollisionWorld::AfterFixedStep() {
  // The last step's pairs become the earlier ones, and FindVisits refills the other vector,
  // reusing its memory.
  std::swap(_visits, _earlierVisits);
  FindVisits();
  for (size_t i = 0; i < _visits.size(); ++i) {
    const Visit visit = _visits[i];  // a copy, since a handler may remove either collider
    if (!visit.trigger || std::ranges::count(_earlierVisits, visit) > 0) continue;
    World::Current().SendTriggerEntered(visit.trigger->Owner(), *visit.visitor);
    // Handles empty when their object is destroyed, so this second test catches a collider that
    // the first message did away with.
    if (visit.trigger && visit.visitor) World::Current().SendTriggerEntered(visit.visitor->Owner(), *visit.trigger);
  }
}

void CollisionWorld::FindVisits() {
  _visits.clear();
  for (Collider* trigger : _colliders) {
    if (!trigger->isTrigger) continue;
    for (Collider* other : _colliders) {
      if (other->isTrigger || other->isScenery || &other->Owner() == &trigger->Owner()) continue;
      if (!Collision::LayersCollide(trigger->Owner().Layer(), other->Owner().Layer())) continue;
      if (Overlap(*trigger, *other)) _visits.push_back({trigger, other});
    }
  }
}

bool CollisionWorld::Overlap(const Collider& a, const Collider& b) {
  const Bounds boundsOfA = a.WorldBounds(), boundsOfB = b.WorldBounds();
  if (!boundsOfA.Overlaps(boundsOfB)) return false;
  _piecesOfA.clear();
  _piecesOfB.clear();
  // Each side gives the pieces near the other's bounds, which spares testing every triangle of a
  // large mesh.
  a.CollectPieces(boundsOfB, _piecesOfA);
  b.CollectPieces(boundsOfA, _piecesOfB);
  for (const ConvexPiece& pieceOfA : _piecesOfA) {
    for (const ConvexPiece& pieceOfB : _piecesOfB) {
      if (pieceOfA.OverlapWith(pieceOfB)) return true;
    }
  }
  return false;
}
