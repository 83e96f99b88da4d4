/*
 * Decides whether a world-space point lies in a collider, choosing the test by shape. Boxes are
 * tested in their own frame and spheres by distance. The vertex shapes fetch their world vertices
 * into the run's shared buffer, so those spans last only until its next use.
 */
#include "math/math_helper.h"
#include "physics/collision/collision_2d_state.h"

namespace VeltoPhysics::Collision2d {
namespace {

bool IsWithin(Vector2 a, Vector2 b, float distance) { return Math::SqrLength(a - b) <= distance * distance; }

// Of a vertex shape.
std::span<const Vector2> WorldVertices(Collider2d& collider) {
  return *collider.GetTransformedVertices(State::Current()._vertexBuffer, false, true);
}

bool BoxContains(const Collider2d& box, Vector2 point) {
  const Vector2 local = box.Transform().InverseTransformPoint(point) - box.Offset();
  return Bounds2d(-box.Extents(), box.Extents()).Contains(local);
}

bool LinesContain(Collider2d& lines, Vector2 point) {
  const std::span vertices = WorldVertices(lines);
  const float radius = lines.VertexShapeRadius();
  for (size_t i = 1; i < vertices.size(); ++i) {
    Bounds2d reach(vertices[i - 1]);
    reach.AddPoint(vertices[i]);
    reach.AddPadding(radius);
    // Only a cheap rejection: a point near a padded corner can pass it and still be farther away
    // than the radius.
    if (!reach.Contains(point)) continue;
    if (IsWithin(point, ClosestPointOnLine(vertices[i - 1], vertices[i], point), radius)) return true;
  }
  return false;
}

bool HullContains(Collider2d& hull, Vector2 point) {
  const std::span vertices = WorldVertices(hull);
  if (vertices.empty()) return false;
  const Vector2 nearest = State::Current().Solve({&point, 1}, vertices).ResultPointB();
  // A point inside is its own nearest point, and the tolerance keeps rounding from losing it when
  // the radius is zero.
  return IsWithin(point, nearest, hull.VertexShapeRadius() + GJK_ZERO_TOLERANCE);
}

bool TrianglesContain(Collider2d& triangles, Vector2 point) {
  const std::span vertices = WorldVertices(triangles);
  bool isInside = false;
  triangles.ProcessValidTriangles([&](int indexA, int indexB, int indexC) {
    const Vector2 a = vertices[indexA], b = vertices[indexB], c = vertices[indexC];
    // To TriangleContainsPoint, one without area contains the whole plane.
    isInside = MathHelper::Vector2Cross(b - a, c - a) != 0 && TriangleContainsPoint(a, b, c, point, false);
    // The next triangle would overwrite isInside, so the walk has to end at the first hit.
    return !isInside;
  });
  return isInside;
}

}  // namespace

bool ColliderContainsPoint(Collider2d& collider, Vector2 point) {
  switch (collider.Shape()) {
    case ColliderShape::Box: return BoxContains(collider, point);
    case ColliderShape::Sphere: return IsWithin(point, collider.Centre(), collider.Extents().x);
    case ColliderShape::LineList: return LinesContain(collider, point);
    case ColliderShape::ConvexVertices: return HullContains(collider, point);
    case ColliderShape::Triangles: return TrianglesContain(collider, point);
    default: return false;
  }
}

Vector2 ClosestPointOnLine(Vector2 lineStart, Vector2 lineEnd, Vector2 toPoint) {
  const float u = glm::dot(toPoint - lineEnd, lineStart - lineEnd);
  const float v = glm::dot(toPoint - lineStart, lineEnd - lineStart);
  if (u > 0 && v > 0) {
    // The sum u + v is the squared length of the line. From (0, 0) to (4, 0) with the point (1,
    // 3), u is 12 and v is 4, so the start weighs 0.75 and the result is (1, 0).
    const float weight = u / (u + v);
    return weight * lineStart + (1 - weight) * lineEnd;
  }
  // Ends that coincide make both products zero and come here, avoiding the division.
  return v <= 0 ? lineStart : lineEnd;
}

}  // namespace VeltoPhysics::Collision2d
