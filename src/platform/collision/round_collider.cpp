#include "platform/collision/round_collider.h"

#include <glm/common.hpp>

namespace {

// How far along `direction`, in its own lengths, a point at `offset` first comes within `radius` of the origin.
std::optional<float> Approach(Vector3 offset, Vector3 direction, float radius) {
  const float sqrSpeed = Math::SqrLength(direction);
  if (sqrSpeed < Math::TINY_LENGTH * Math::TINY_LENGTH) return std::nullopt;
  const float toClosest = -glm::dot(offset, direction) / sqrSpeed;
  const float sqrHalfChord = radius * radius - Math::SqrLength(offset + direction * toClosest);
  if (sqrHalfChord <= 0) return std::nullopt;
  return toClosest - std::sqrt(sqrHalfChord / sqrSpeed);
}

}  // namespace

Bounds RoundCollider::WorldBounds() const {
  const ConvexPiece shape = WorldShape();
  const Vector3 from = shape.points[0], to = shape.points[1];
  return Bounds::FromCorners(glm::min(from, to) - shape.radius, glm::max(from, to) + shape.radius);
}

void RoundCollider::CollectPieces(const Bounds&, std::vector<ConvexPiece>& pieces) const {
  pieces.push_back(WorldShape());
}

std::optional<RaycastHit> RoundCollider::Intersect(const Ray& ray) const {
  const ConvexPiece shape = WorldShape();
  const Vector3 from = shape.points[0], to = shape.points[1];
  const Vector3 axis = Math::Normalized(to - from);
  const auto across = [&](Vector3 v) { return v - axis * glm::dot(v, axis); };
  const auto nearestOnSegment = [&](Vector3 point) {
    return from + axis * Math::Clamp(glm::dot(point - from, axis), 0, glm::distance(from, to));
  };

  // The shape is entered through the side, or else through the end on which the line enters the endless tube.
  const std::optional<float> toTube = Approach(across(ray.origin - from), across(ray.direction), shape.radius);
  const Vector3 core = nearestOnSegment(toTube ? ray.PointAt(*toTube) : ray.origin);
  const std::optional<float> distance = Approach(ray.origin - core, ray.direction, shape.radius);
  if (!distance || *distance < 0) return std::nullopt;
  return RaycastHit{.normal = Math::Normalized(ray.PointAt(*distance) - core), .distance = *distance};
}
