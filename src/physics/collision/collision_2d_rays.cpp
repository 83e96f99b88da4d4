/*
 * Casts a ray, taken as the segment from its start along its vector, against a box or a circle. An
 * optional bounds check comes first, then the collider's shape picks the test. A box is solved in
 * its own frame, face by face, and a circle as a quadratic in world space. A hit on a collider has
 * a time from 0 to 1, and a miss leaves the result alone.
 */
#include "math/math_helper.h"
#include "physics/collision/collision_2d.h"
#include "platform/base/log.h"

namespace VeltoPhysics::Collision2d {
namespace {

// Where a segment enters a box through one of the two faces across that axis, all in the box's frame.
std::optional<Result> EnterFace(Vector2 start, Vector2 vector, Vector2 min, Vector2 max, int axis) {
  // A segment parallel to these faces cannot enter through them, and the time below would divide
  // by zero.
  if (vector[axis] == 0) return std::nullopt;
  const Vector2 end = start + vector;
  const bool isRising = vector[axis] > 0;
  // Only the face turned towards the start can be an entry. From (-3, 0.5) along (4, 0), the box
  // from (-1, -1) to (1, 1) is entered at x = -1, y = 0.5 and time 2 / 4 = 0.5. A start inside has
  // this face behind it and misses.
  const float face = isRising ? min[axis] : max[axis];
  const bool isReached = isRising ? MathHelper::IsInClosedRange(face, start[axis], end[axis])
                                  : MathHelper::IsInClosedRange(face, end[axis], start[axis]);
  if (!isReached) return std::nullopt;

  const int along = 1 - axis;
  const float crossing = MathHelper::Lerp(start[axis], start[along], end[axis], end[along], face);
  if (!MathHelper::IsInClosedRange(crossing, min[along], max[along])) return std::nullopt;

  Result hit;
  hit._normal[axis] = isRising ? -1 : 1;
  hit._position[axis] = face;
  hit._position[along] = crossing;
  hit._time = (face - start[axis]) / vector[axis];
  return hit;
}

}  // namespace

bool IsRayIntersect(const Ray2d& ray, const Collider2d& collider, bool isCheckBounds, Result& result) {
  if (isCheckBounds && !ray._pBounds().Intersects(collider.Bounds())) return false;
  if (collider.Shape() == ColliderShape::Box) return RayBoxTest(ray, collider, result);
  if (collider.Shape() == ColliderShape::Sphere) return RayCircleTest(ray, collider, result);
  Log::Warning(Format("[Collision2d] Raycast with collider type '{}' is unsupported", collider.Shape()));
  return false;
}

bool RayBoxTest(const Ray2d& ray, const Collider2d& box, Result& result) {
  const Transform2d& frame = box.CachedTransform();
  const Vector2 start = frame.InverseTransformPoint(ray._pStart());
  const Vector2 vector = frame.InverseTransformDirection(ray._pVector());
  // A corner belongs to its horizontal face.
  for (const int axis : {1, 0}) {
    if (const auto hit = EnterFace(start, vector, box.Offset() - box.Extents(), box.Offset() + box.Extents(), axis)) {
      // The time needs no conversion, being the same fraction of the segment in both frames.
      result = {frame.TransformDirection(hit->_normal), frame.TransformPoint(hit->_position), 0, hit->_time};
      return true;
    }
  }
  return false;
}

bool RayCircleTest(const Ray2d& ray, const Collider2d& circle, Result& result) {
  const Vector2 centre = circle.CachedTransform().TransformPoint(circle.Offset());
  const std::optional<float> time = RayCircleTest(ray, centre, circle.Extents().x);
  if (!time || !MathHelper::IsInClosedRange(*time, 0, 1)) return false;
  const Vector2 position = ray._pStart() + *time * ray._pVector();
  result = {Math::Normalized(position - centre), position, 0, *time};
  return true;
}

std::optional<float> RayCircleTest(const Ray2d& ray, Vector2 circlePos, float circleRadius) {
  const Vector2 start = ray._pStart() - circlePos;
  const Vector2 vector = ray._pVector();
  // Solves |start + t * vector| = radius for t. From (-5, 0) along (10, 0) with radius 1 at the
  // origin, the coefficients are 100, -100 and 24, and the roots 0.4 and 0.6.
  const auto roots = MathHelper::SolveQuadratic(Math::SqrLength(vector), 2 * glm::dot(start, vector),
                                                Math::SqrLength(start) - circleRadius * circleRadius);
  return roots ? std::optional(roots->r1) : std::nullopt;
}

}  // namespace VeltoPhysics::Collision2d
