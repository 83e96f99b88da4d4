/*
 * Chooses the narrow-phase test for two colliders by their shapes, after a bounds check if the
 * caller wants one. Both entry points end in TestByShapes: one hands the tests the colliders, the
 * other the cache slots that hold their snapshots. The choice itself reads shape and rotation from
 * the colliders either way.
 */
#include "physics/collision/collision_2d.h"

#include "physics/collision/collision_2d_state.h"
#include "physics/collision/collision_profiler.h"

namespace VeltoPhysics::Collision2d {
namespace {

// `a` and `b` are what the tests are to read: the colliders themselves, or their slots.
template <class Operand>
bool TestByShapes(const Collider2d& collA, const Collider2d& collB, Operand a, Operand b, float dt, Result& result) {
  using Test = bool (*)(Operand, Operand, float, Result&);
  // The parameter type Test selects the overload of each test that fits Operand, so the same names
  // serve colliders and slots.
  const auto run = [&](std::string_view counter, Test test, bool isSwapped = false) {
    CollisionProfiler::Increment(counter);
    if (!isSwapped) return test(a, b, dt, result);
    const bool doCollide = test(b, a, dt, result);
    // The test saw B as its first operand, so its result is turned round to be from A's side
    // again. This happens for a Box as A and a Sphere as B, since CircleBoxTest takes the circle
    // first.
    result.Flip();
    return doCollide;
  };

  using enum ColliderShape;
  const ColliderShape shapeA = collA.Shape();
  const ColliderShape shapeB = collB.Shape();
  const auto isPair = [=](ColliderShape one, ColliderShape other) {
    return (shapeA == one && shapeB == other) || (shapeA == other && shapeB == one);
  };

  CollisionProfiler::Increment("num_passed_bounds_test");
  if (isPair(Sphere, Box)) return run("num_circle_box_tests", CircleBoxTest, shapeA == Box);
  if (isPair(Sphere, Sphere)) return run("num_circle_circle_tests", CircleCircleTest);
  // The aligned test reads only bounds, which match the box itself while it is unturned. With a
  // rotation on either box the pair goes on to the generic test.
  if (isPair(Box, Box) && collA.Rotation() == 0 && collB.Rotation() == 0) {
    return run("num_axis_aligned_box_tests", AxisAlignedBoxBoxTest);
  }
  if (isPair(Box, Triangles) || isPair(Sphere, Triangles)) {
    return run("num_circle_triangles_tests", PrimitiveTrianglesTest, shapeA == Triangles);
  }
  return run("num_generic_tests", GenericGjkTest);
}

}  // namespace

bool IsCollidersIntersect(Collider2d& collA, Collider2d& collB, bool isCheckBounds, float dt, Result& result) {
  if (isCheckBounds && !IsBoundsIntersect(collA, collB, dt)) return false;
  return TestByShapes<Collider2d&>(collA, collB, collA, collB, dt, result);
}

bool IsCollidersIntersectV2(Collider2d& collA, Collider2d& collB, bool isCheckBounds, float dt, Result& result) {
  // Frees the slots of earlier calls, so slot numbers that a caller still holds no longer mean the
  // same colliders.
  ResetCaches();
  const int cacheA = CacheCollider(collA);
  const int cacheB = CacheCollider(collB);
  if (isCheckBounds && !IsBoundsIntersect(cacheA, cacheB)) return false;
  return TestByShapes<int>(collA, collB, cacheA, cacheB, dt, result);
}

bool IsBoundsIntersect(const Collider2d& collA, const Collider2d& collB, float /*dt*/) {
  return collA.Bounds().Intersects(collB.Bounds());
}

bool IsBoundsIntersect(int cacheA, int cacheB) {
  return TestSlots(cacheA, cacheB, [](const CachedData& a, const CachedData& b) {
    return Bounds2d(a._boundsMin, a._boundsMax).Intersects({b._boundsMin, b._boundsMax});
  });
}

}  // namespace VeltoPhysics::Collision2d
