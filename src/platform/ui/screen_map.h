#pragma once

#include "platform/geometry/shapes.h"

// How the plane of one object lies on the screen: the pixel of its origin, and the pixels that a unit of each axis
// goes.
struct ScreenMap {
  Vector2 ToScreen(Vector2 local) const { return origin + right * local.x + up * local.y; }
  // Not for a flat map.
  Vector2 ToLocal(Vector2 screenPoint) const;

  // Each gives the smallest upright rectangle around the result.
  Rect ToScreen(const Rect& local) const;
  Rect ToLocal(const Rect& screenArea) const;

  // Scaled to nothing, or seen from the edge.
  bool IsFlat() const;
  float PixelsPerUnit() const;

  Vector2 origin;
  Vector2 right{1, 0};
  Vector2 up{0, 1};
};
