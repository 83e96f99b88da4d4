/*
 * Draws a collider's shape or its bounds as debug lines. Each outline function first calls
 * PrepareDebugRender, which checks the settings and refreshes the cached data, and then works out
 * world-space points from the cached transform or the bounds. A Pen joins those points, passing
 * both ends of a line through the caller's function on the way to the scene.
 */
#include <array>

#include "devtools/drawing/debug_draw.h"
#include "devtools/drawing/debug_render_settings.h"
#include "math/math_helper.h"
#include "physics/collision/collider_2d.h"

namespace VeltoPhysics {
namespace {

constexpr int CIRCLE_POINTS = 16;

struct Pen {
  void Line(Vector2 from, Vector2 to) const {
    DebugDraw::DrawLine(transformPointFn({from, 0}), transformPointFn({to, 0}), color);
  }

  void Loop(std::span<const Vector2> points) const {
    // The remainder closes the outline: with four points, i = 3 joins point 3 to point 0. An empty
    // span draws nothing.
    for (size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()]);
  }

  // The tether shows whose outline it is.
  void TetheredLoop(const Transform2d& owner, std::span<const Vector2> points) const {
    // Needs at least one point; the callers pass 4 or 16.
    Line(owner.Position(), points.front());
    Loop(points);
  }

  // Borrowed, so a Pen must not outlive the call that was given the function.
  const TransformPointFn& transformPointFn;
  Color color;
};

// Goes round the rectangle, so that Loop draws sides and no diagonals: (0, 0) and (2, 1) give (0,
// 0), (2, 0), (2, 1), (0, 1).
std::array<Vector2, 4> Corners(Vector2 min, Vector2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

}  // namespace

bool Collider2d::PrepareDebugRender() {
  if (!DebugRenderSettings::IsTypeEnabled(DebugRenderSettings::RENDER_TYPE::COLLIDER_2D)) return false;
  RefreshCachedData();
  return true;
}

void Collider2d::DebugRender(const TransformPointFn& transformPointFn, Color color, bool isShapeNotBounds) {
  isShapeNotBounds ? DebugRenderShape(transformPointFn, color) : DebugRenderBounds(transformPointFn, color);
}

void Collider2d::DebugRenderShape(const TransformPointFn& transformPointFn, Color color) {
  switch (_shape) {
    case ColliderShape::Box: return DebugRenderBox(transformPointFn, color);
    case ColliderShape::Sphere: return DebugRenderSphere(transformPointFn, color);
    case ColliderShape::LineList: return DebugRenderVertices(transformPointFn, color, false);
    case ColliderShape::ConvexVertices: return DebugRenderVertices(transformPointFn, color, true);
    case ColliderShape::Triangles: return DebugRenderTriangles(transformPointFn, color);
    case ColliderShape::Null:
    case ColliderShape::Cylinder: return;
  }
}

void Collider2d::DebugRenderBounds(const TransformPointFn& transformPointFn, Color color) {
  if (!PrepareDebugRender()) return;
  // The bounds are in world space already, so unlike a box's corners they are not transformed.
  Pen{transformPointFn, color}.TetheredLoop(_cachedTransform, Corners(_bounds.Min(), _bounds.Max()));
}

void Collider2d::DebugRenderBox(const TransformPointFn& transformPointFn, Color color) {
  if (!PrepareDebugRender()) return;
  std::array corners = Corners(_offset - _extents, _offset + _extents);
  for (Vector2& corner : corners) corner = _cachedTransform.TransformPoint(corner);
  Pen{transformPointFn, color}.TetheredLoop(_cachedTransform, corners);
}

void Collider2d::DebugRenderSphere(const TransformPointFn& transformPointFn, Color color) {
  if (!PrepareDebugRender()) return;
  std::array<Vector2, CIRCLE_POINTS> points;
  for (int i = 0; i < CIRCLE_POINTS; ++i) {
    // Sixteen spokes lie 22.5 degrees apart, so i = 4 is a quarter turn. The offset is added after
    // the turn because it is the circle's centre, not part of the radius.
    const Vector2 spoke = MathHelper::RotateVector2({_extents.x, 0}, i * 2 * Math::PI / CIRCLE_POINTS);
    points[i] = _cachedTransform.TransformPoint(_offset + spoke);
  }
  Pen{transformPointFn, color}.TetheredLoop(_cachedTransform, points);
}

void Collider2d::DebugRenderVertices(const TransformPointFn& transformPointFn, Color color, bool isClosed) {
  // Without the check for no vertices, size() - 1 would wrap round to a huge count.
  if (!PrepareDebugRender() || _vertices.empty()) return;
  const Pen pen{transformPointFn, color};
  const size_t last = _vertices.size() - 1;
  for (size_t i = 0; i < last; ++i) pen.Line(WorldVertex(i), WorldVertex(i + 1));
  if (isClosed) pen.Line(WorldVertex(last), WorldVertex(0));
}

void Collider2d::DebugRenderTriangles(const TransformPointFn& transformPointFn, Color color) {
  if (!PrepareDebugRender()) return;
  ProcessValidTriangles([&](int a, int b, int c) {
    // The array lives until the end of this statement, which is as long as Loop needs its span.
    Pen{transformPointFn, color}.Loop(std::array{WorldVertex(a), WorldVertex(b), WorldVertex(c)});
    return true;
  });
}

}  // namespace VeltoPhysics
