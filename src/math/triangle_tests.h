#pragma once

#include "platform/geometry/shapes.h"

// The collision tests that need no collider. They live down here because the polygons use them too.
namespace VeltoPhysics::Collision2d {

// For either winding. Unless strict, the edges are inside and a triangle without area contains every point.
bool TriangleContainsPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 p, bool isStrictInside);

// Touching counts.
bool TriangleOverlapsRect(Vector2 a, Vector2 b, Vector2 c, const Rect& r);

}  // namespace VeltoPhysics::Collision2d
