#pragma once

#include "platform/collision/collider.h"

// A box along its object's axes, in that object's space.
class BoxCollider : public Collider {
 public:
  Bounds WorldBounds() const override;
  void CollectPieces(const Bounds& region, std::vector<ConvexPiece>& pieces) const override;

  Vector3 center;
  Vector3 size = Math::ONE;

 protected:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;

  VELTO_REFLECT(BoxCollider, Collider, center, size)
};
