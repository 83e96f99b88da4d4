/*
 * Adds to each shape's Intersect the checks and fields common to all, and lists a collider in the
 * collision world while it is enabled.
 */
#include "platform/collision/collider.h"

#include "platform/collision/collision_world.h"

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (ray.direction == Math::ZERO) return std::nullopt;
  std::optional<RaycastHit> hit = Intersect(ray);
  // Negated this way round, the test also rejects a NaN distance.
  if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
  hit->point = ray.PointAt(hit->distance);
  hit->collider = this;
  return hit;
}

void Collider::OnEnabled() { CollisionWorld::Current().Add(*this); }
void Collider::OnDisabled() { CollisionWorld::Current().Remove(*this); }
