#pragma once

#include <array>

#include "platform/geometry/shapes.h"

// What a camera can see, as six planes that face inwards.
struct Frustum {
  static Frustum Of(const Matrix4& worldToClip);

  // False only when the box lies wholly behind one of the planes.
  bool Overlaps(const Bounds& bounds) const;

  std::array<Plane, 6> planes;
};
