#include "math/triangle_tests.h"

#include <array>

#include "math/math_helper.h"

namespace VeltoPhysics::Collision2d {
namespace {

using MathHelper::Vector2Cross;

// A clip adds at most half as many vertices again, even when rounding has made the polygon concave: 3, 4, 6, 9, 13.
struct ClippedTriangle {
  std::array<Vector2, 13> vertices;
  int count = 0;
};

// Keeps what lies on the boundary or to that side of it (+1 or -1) along the axis.
ClippedTriangle Clip(const ClippedTriangle& input, int axis, float boundary, float side) {
  const auto isInside = [=](Vector2 point) { return point[axis] * side >= boundary * side; };
  const int across = 1 - axis;
  ClippedTriangle output;
  for (int i = 0; i < input.count; ++i) {
    const Vector2 from = input.vertices[(i + input.count - 1) % input.count];
    const Vector2 to = input.vertices[i];
    if (isInside(from) != isInside(to)) {
      Vector2& cut = output.vertices[output.count++];
      cut[axis] = boundary;
      cut[across] = MathHelper::Lerp(from[axis], from[across], to[axis], to[across], boundary);
    }
    if (isInside(to)) output.vertices[output.count++] = to;
  }
  return output;
}

}  // namespace

bool TriangleContainsPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 p, bool isStrictInside) {
  const float winding = Vector2Cross(b - a, c - a);
  const auto isWithin = [=](Vector2 from, Vector2 to) {
    const float side = Vector2Cross(from - p, to - p) * winding;
    return isStrictInside ? side > 0 : side >= 0;
  };
  return isWithin(b, c) && isWithin(c, a) && isWithin(a, b);
}

bool TriangleOverlapsRect(Vector2 a, Vector2 b, Vector2 c, const Rect& r) {
  ClippedTriangle rest{{a, b, c}, 3};
  for (int axis = 0; axis < 2; ++axis) rest = Clip(Clip(rest, axis, r.Min()[axis], 1), axis, r.Max()[axis], -1);
  return rest.count > 0;
}

}  // namespace VeltoPhysics::Collision2d
