/*
 * Derives the six planes from a camera's matrix and tests boxes against them.
 */
#include "platform/render/frustum.h"

#include <algorithm>
#include <glm/matrix.hpp>

Frustum Frustum::Of(const Matrix4& worldToClip) {
  const Matrix4 rows = glm::transpose(worldToClip);
  Frustum frustum;
  for (int i = 0; i < 6; ++i) {
    // Inside the view -w <= x <= w in clip space, so row 3 plus row 0 gives the left plane and row
    // 3 minus row 0 the right.
    Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    plane /= glm::length(Vector3(plane));
    frustum.planes[i] = {Vector3(plane), plane.w};
  }
  return frustum;
}

bool Frustum::Overlaps(const Bounds& bounds) const {
  return std::ranges::none_of(planes, [&](const Plane& plane) {
    return plane.DistanceTo(bounds.center) < -glm::dot(glm::abs(plane.normal), glm::abs(bounds.extents));
  });
}
