#pragma once

#include "platform/collision/collider.h"

// What spheres and capsules share: they are all that lies within a radius of a segment. They stay round under an uneven
// scale, and take its largest part.
class RoundCollider : public Collider {
 public:
  Bounds WorldBounds() const override;
  void CollectPieces(const Bounds& region, std::vector<ConvexPiece>& pieces) const override;

  Vector3 center;
  float radius = 0.5f;

 protected:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
  // The two ends of the segment, which may be the same, and the radius.
  virtual ConvexPiece WorldShape() const = 0;

  VELTO_REFLECT(RoundCollider, Collider, center, radius)
};
