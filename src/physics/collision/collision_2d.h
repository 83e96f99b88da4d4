#pragma once

#include <optional>
#include <span>

#include "math/triangle_tests.h"
#include "physics/collision/collider_2d.h"
#include "physics/collision/ray_2d.h"

// The narrow phase: whether two shapes meet, and how. Touching counts. The tests share their scratch space, so they
// allocate nothing once it has grown, and must not be entered again while one runs.
//
// A test of two colliders also has a form that takes two cache slots and reads the snapshots in them. It answers false
// for a slot that is not in use, or that has no collider where one is needed. No test looks at `dt`.
namespace VeltoPhysics::Collision2d {

inline constexpr int _kMaxCaches = 4;
inline constexpr int _kSortMapSize = 16;
// The least dot product of two normals that count as the same.
inline constexpr float _kSameNormalTolerance = 0.999f;
// The widest gap that still counts as touching in the tests that use the solver.
inline constexpr float GJK_ZERO_TOLERANCE = 1e-4f;

// Each picks the test that suits the two shapes. The second resets the cache and works on slots 0 and 1.
bool IsCollidersIntersect(Collider2d& collA, Collider2d& collB, bool isCheckBounds, float dt, Result& result);
bool IsCollidersIntersectV2(Collider2d& collA, Collider2d& collB, bool isCheckBounds, float dt, Result& result);

// These give the slot, or -1 when all are in use. A slot lasts until the reset, and does not keep its collider alive.
int CacheCollider(Collider2d& collider);
int CacheBounds(Vector2 min, Vector2 max);
void ResetCaches();

bool IsBoundsIntersect(const Collider2d& collA, const Collider2d& collB, float dt);
bool IsBoundsIntersect(int cacheA, int cacheB);

// The shortest way out of box B. Among equals right beats left, which beats down, which beats up.
bool QuickBoundsTest(Vector2 minA, Vector2 maxA, Vector2 minB, Vector2 maxB, Result& result);
bool QuickBoundsTest(const Collider2d& collA, const Collider2d& collB, float dt, Result& result);
bool QuickBoundsTest(int cacheA, int cacheB, float dt, Result& result);

bool CircleCircleTest(Collider2d& circleA, Collider2d& circleB, float dt, Result& result);
bool CircleCircleTest(int cacheA, int cacheB, float dt, Result& result);

// For a centre inside the box, the penetration is that of the centre, without the radius.
bool CircleBoxTest(Collider2d& circle, Collider2d& box, float dt, Result& result);
bool CircleBoxTest(int cacheCircle, int cacheBox, float dt, Result& result);

// The side is chosen as by ChooseResult, and by the motion where the pair's contact fits no side.
bool AxisAlignedBoxBoxTest(Collider2d& collA, Collider2d& collB, float dt, Result& result);
bool AxisAlignedBoxBoxTest(int cacheA, int cacheB, float dt, Result& result);

// For a box or a circle. Reports the first triangle that it touches, or else the nearest.
bool PrimitiveTrianglesTest(Collider2d& primCollider, Collider2d& trianglesCollider, float dt, Result& result);
bool PrimitiveTrianglesTest(int cachePrim, int cacheTriangles, float dt, Result& result);

// Takes each shape as the rounded hull of its vertices. Once the hulls themselves overlap there is no normal, and the
// penetration is the sum of the radii.
bool GenericGjkTest(Collider2d& collA, Collider2d& collB, float dt, Result& result);
bool GenericGjkTest(int cacheA, int cacheB, float dt, Result& result);

// Room for at least that many candidates, good until more is asked for.
std::span<Result> _GetResultsBuffer(int numResults);

// The index of the candidate that continues the pair's contact or, without a contact, of the shallowest one whose
// normal A is not already moving along. -1 when none fits.
int ChooseResult(Collider2d& collA, Collider2d& collB, float dt, std::span<const Result> results);
int ChooseResult(int cacheA, int cacheB, float dt, std::span<const Result> results);

// Puts the indices of the first _kSortMapSize results into the sort map, shallowest first, and gives the swaps made.
int SortResultsByPenetration(std::span<const Result> results);
std::span<const int> _sortMap();

// For boxes and circles only. A ray that starts inside one misses it.
bool IsRayIntersect(const Ray2d& ray, const Collider2d& collider, bool isCheckBounds, Result& result);
bool RayBoxTest(const Ray2d& ray, const Collider2d& box, Result& result);
bool RayCircleTest(const Ray2d& ray, const Collider2d& circle, Result& result);
// When the ray's line first crosses the circle, which may be before its start or after its end.
std::optional<float> RayCircleTest(const Ray2d& ray, Vector2 circlePos, float circleRadius);

bool ColliderContainsPoint(Collider2d& collider, Vector2 point);
Vector2 ClosestPointOnLine(Vector2 lineStart, Vector2 lineEnd, Vector2 toPoint);

}  // namespace VeltoPhysics::Collision2d
