/*
 * Gives the capsule's world shape as two end points and a radius.
 */
#include "platform/collision/capsule_collider.h"

#include <algorithm>
#include <glm/common.hpp>

ConvexPiece CapsuleCollider::WorldShape() const {
  const Vector3 scale = glm::abs(Owner().WorldScale());
  const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
  const Vector3 middle = Owner().TransformPoint(center);
  // Height 2 and radius 0.5 at scale 1 put the ends 0.5 from the middle; a height under two radii
  // gives 0, a sphere.
  const Vector3 toEnd = Owner().Up() * std::max(0.0f, height * scale.y / 2 - worldRadius);
  return {{middle - toEnd, middle + toEnd}, 2, worldRadius};
}
