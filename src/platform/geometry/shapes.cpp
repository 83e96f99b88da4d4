/*
 * Implements the intersection, merging and transforming of boxes, and the meeting of rays with
 * planes.
 */
#include "platform/geometry/shapes.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = glm::max(Min(), other.Min());
  // The far corner is held at or beyond the near one, so the size is never negative.
  return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

void Bounds::Include(const Bounds& other) {
  *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Bounds result{Math::TransformPoint(matrix, center), Math::ZERO};
  // Each axis adds its absolute reach: a square with extents of 1 turned by 45 degrees reaches
  // 0.707 + 0.707 = 1.414.
  for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
  return result;
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
  normal = Math::Normalized(normal);
  return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(normal, ray.direction);
  if (approach == 0) return std::nullopt;
  // From 5 above a plane, straight down, this is -5 / -1 = 5.
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}
