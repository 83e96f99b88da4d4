/*
 * Answers overlap and ray queries through one shared walk over the world's colliders. The walk
 * drops those that are out of scope and hands the rest to a visitor, which does the real test.
 * Dynamic lists are gone through whole, while the static tree narrows its share to the query's
 * bounds, so a visitor cannot take an overlap for granted.
 */
#include <algorithm>

#include "physics/collision/collision_2d.h"
#include "physics/collision/collision_world_2d.h"
#include "platform/collision/collision.h"

namespace VeltoPhysics {

template <class Visit>
void CollisionWorld2d::ForEachInScope(const Bounds2d& bounds, const QueryScope& scope, Visit&& visit) {
  const auto visitAll = [&](std::span<const ColliderPtr> colliders) {
    for (const ColliderPtr& collider : colliders) {
      if (!CanTouch(*collider) || (collider->IsTrigger() && !scope.isIncludeTriggers)) continue;
      if (Collision::LayersCollide(scope.layer, collider->Layer())) visit(collider);
    }
  };
  if (scope.isIncludeSmallDynamic) visitAll(_smallDynamicColliders);
  if (scope.isIncludeLargeDynamic) visitAll(_largeDynamicColliders);
  if (scope.isIncludeStatic) visitAll(_staticCollisionTree.PossibleOverlaps(bounds));
}

void CollisionWorld2d::FindOverlappingColliders(const Bounds2d& bounds, const QueryScope& scope,
                                                std::vector<ColliderPtr>& resultColliders) {
  // Cleared before the check, so that invalid bounds give an empty list.
  resultColliders.clear();
  if (!bounds.IsValid()) return;
  ForEachInScope(bounds, scope, [&](const ColliderPtr& collider) {
    if (bounds.Intersects(collider->Bounds())) resultColliders.push_back(collider);
  });
}

void CollisionWorld2d::DoRaycast(const Ray2d& ray, const QueryScope& scope, bool isSortHits,
                                 std::vector<RaycastHit>& resultHits) {
  if (!ray._pBounds().IsValid()) return;
  resultHits.clear();
  ForEachInScope(ray._pBounds(), scope, [&](const ColliderPtr& collider) {
    Collision2d::Result result;
    if (!Collision2d::IsRayIntersect(ray, *collider, true, result)) return;
    // The time is a fraction of the ray's length: 0.25 on a ray of length 20 gives 5.
    const float length = ray._pLength() * result._time;
    // A NaN length is dropped, since it has no place in an order and would upset the sort.
    if (!std::isnan(length)) resultHits.push_back({collider, result._normal, result._position, length});
  });
  // This sort is not stable, so hits of equal length may come out in either order.
  if (isSortHits) std::ranges::sort(resultHits, {}, &RaycastHit::_length);
}

}  // namespace VeltoPhysics
