#pragma once

#include "platform/geometry/shapes.h"
#include "platform/reflect/enums.h"

// A corner, the middle of a side, or the centre of a rectangle.
enum class Alignment { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };
VELTO_ENUM(Alignment, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT)

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 ToFraction(Alignment alignment) { return Vector2(int(alignment) % 3, int(alignment) / 3) / 2.0f; }

inline Vector2 PointOn(const Rect& area, Alignment alignment) {
  return area.Min() + area.Size() * ToFraction(alignment);
}

// The rectangle of that size which has that point of it at the origin.
inline Rect RectAround(Alignment pivot, Vector2 size) {
  return Rect::FromCorners(-size * ToFraction(pivot), size * (1.0f - ToFraction(pivot)));
}
