/*
 * Gives the sphere in world space as a segment whose two ends coincide, widened by its radius.
 */
#include "platform/collision/sphere_collider.h"

#include <algorithm>
#include <glm/common.hpp>

ConvexPiece SphereCollider::WorldShape() const {
  const Vector3 scale = glm::abs(Owner().WorldScale());
  const Vector3 middle = Owner().TransformPoint(center);
  return {{middle, middle}, 2, std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}
