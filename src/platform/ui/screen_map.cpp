/*
 * Converts points and rectangles between an object's plane and the screen by solving for the two
 * axis vectors.
 */
#include "platform/ui/screen_map.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

template <class Map>
Rect Around(const Rect& area, Map map) {
  Vector2 min = map(area.Min()), max = min;
  for (const Vector2& corner : {Vector2(area.x, area.YMax()), Vector2(area.XMax(), area.y), area.Max()}) {
    min = glm::min(min, map(corner));
    max = glm::max(max, map(corner));
  }
  return Rect::FromCorners(min, max);
}

}  // namespace

Vector2 ScreenMap::ToLocal(Vector2 screenPoint) const {
  const Vector2 offset = screenPoint - origin;
  // Cramer's rule for offset = right * x + up * y. With right (2, 0), up (0, 4) and an offset of
  // (6, 8) the divisor is 8, and the result is (24, 16) / 8 = (3, 2).
  return Vector2(Cross(offset, up), Cross(right, offset)) / Cross(right, up);
}

Rect ScreenMap::ToScreen(const Rect& local) const {
  return Around(local, [&](Vector2 corner) { return ToScreen(corner); });
}

Rect ScreenMap::ToLocal(const Rect& screenArea) const {
  return Around(screenArea, [&](Vector2 corner) { return ToLocal(corner); });
}

// The cross product is the area in pixels that one square unit covers. ToLocal divides by it.
bool ScreenMap::IsFlat() const { return std::abs(Cross(right, up)) < Math::TINY_LENGTH; }

float ScreenMap::PixelsPerUnit() const { return std::max(glm::length(right), glm::length(up)); }
