/*
 * Answers bounds, overlap and ray queries for a box, reading the owner's transform on each call
 * and caching nothing.
 */
#include "platform/collision/box_collider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

Bounds BoxCollider::WorldBounds() const {
  return Bounds{center, glm::abs(size) / 2.0f}.Transformed(Owner().LocalToWorld());
}

void BoxCollider::CollectPieces(const Bounds&, std::vector<ConvexPiece>& pieces) const {
  ConvexPiece& box = pieces.emplace_back(ConvexPiece{.count = 8});
  for (int corner = 0; corner < box.count; ++corner) {
    // The three bits of the number pick the side on each axis: corner 5 is binary 101, so side is
    // (1, 0, 1) and the offset is plus, minus, plus half the size.
    const Vector3 side(corner & 1, corner >> 1 & 1, corner >> 2);
    box.points[corner] = Owner().TransformPoint(center + size * (side - 0.5f));
  }
}

// Measured along the turned axes in world units, so that an axis scaled to 0 leaves a flat box that can still be hit.
std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
  const Vector3 origin = Owner().InverseTransformDirection(ray.origin - Owner().TransformPoint(center));
  const Vector3 direction = Owner().InverseTransformDirection(ray.direction);
  const Vector3 extents = glm::abs(size * Owner().WorldScale()) / 2.0f;

  // The ray is inside the box from the last near face it crosses to the first far face. With
  // extent 1, origin -3 and direction 1, an axis gives 2 and 4. An origin inside the box leaves
  // entry negative, which counts as a miss.
  float entry = -1, exit = std::numeric_limits<float>::max();
  Vector3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing by 0 would spoil both limits.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    const float heading = Math::Sign(direction[axis]);
    const float toNearFace = (-heading * extents[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (heading * extents[axis] - origin[axis]) / direction[axis]);
    if (toNearFace <= entry) continue;
    entry = toNearFace;
    normal = Math::ZERO;
    normal[axis] = -heading;
  }
  if (entry < 0 || entry > exit) return std::nullopt;
  return RaycastHit{.normal = Owner().TransformDirection(normal), .distance = entry};
}
