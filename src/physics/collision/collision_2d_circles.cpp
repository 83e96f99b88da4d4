/*
 * Tests a circle against a circle or a box, from live colliders or from cache slots. Both routes
 * end in the same two helpers, which describe the contact from the first collider's side and count
 * bare touch as a hit. A miss may still overwrite the result, so it is a contact only after true.
 */
#include <glm/common.hpp>

#include "physics/collision/collision_2d_state.h"

namespace VeltoPhysics::Collision2d {
namespace {

// With A of radius 2 at (2, 0) and B of radius 1 at the origin, the normal is (1, 0), the position
// (1, 0) and the penetration 2 + 1 - 2 = 1.
bool TestCircles(const CachedData& a, const CachedData& b, Result& result) {
  const Vector2 apart = a._boundsCentre - b._boundsCentre;
  const Vector2 normal = Math::Normalized(apart);
  const float radiusB = b._localExtents.x;
  result = {normal, b._boundsCentre + radiusB * normal, a._localExtents.x + radiusB - glm::length(apart)};
  return result._penetration >= 0;
}

bool TestCircleAgainstBox(Vector2 worldCentre, float radius, const CachedData& box, Result& result) {
  const Vector2 min = box._localOffset - box._localExtents;
  const Vector2 max = box._localOffset + box._localExtents;
  const Vector2 centre = box._transform.InverseTransformPoint(worldCentre);
  const Vector2 nearest = glm::clamp(centre, min, max);
  // Outside the box, the way out runs from the nearest point to the centre. A centre inside is its
  // own nearest point and gives no direction, so a bounds test supplies the contact.
  if (!Math::Approximately(nearest, centre)) {
    result = {Math::Normalized(centre - nearest), nearest, radius - glm::distance(centre, nearest)};
  } else if (!QuickBoundsTest(centre, centre, min, max, result)) {
    return false;
  }
  result._normal = box._transform.TransformDirection(result._normal);
  result._position = box._transform.TransformPoint(result._position);
  return result._penetration >= 0;
}

}  // namespace

bool CircleCircleTest(Collider2d& circleA, Collider2d& circleB, float /*dt*/, Result& result) {
  return TestCircles(CachedData(circleA), CachedData(circleB), result);
}

bool CircleCircleTest(int cacheA, int cacheB, float /*dt*/, Result& result) {
  return TestSlots(cacheA, cacheB, [&](const CachedData& a, const CachedData& b) { return TestCircles(a, b, result); });
}

bool CircleBoxTest(Collider2d& circle, Collider2d& box, float /*dt*/, Result& result) {
  const Vector2 centre = circle.Transform().TransformPoint(circle.Offset());
  return TestCircleAgainstBox(centre, circle.Extents().x, CachedData(box), result);
}

bool CircleBoxTest(int cacheCircle, int cacheBox, float /*dt*/, Result& result) {
  return TestSlots(cacheCircle, cacheBox, [&](const CachedData& circle, const CachedData& box) {
    const Vector2 centre = circle._transform.TransformPoint(circle._localOffset);
    return TestCircleAgainstBox(centre, circle._localExtents.x, box, result);
  });
}

}  // namespace VeltoPhysics::Collision2d
