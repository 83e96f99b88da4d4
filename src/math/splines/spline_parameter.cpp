/*
 * Splits t into a segment index and a fraction within it.
 */
#include "math/splines/spline_parameter.h"

#include "platform/geometry/scalar.h"

std::optional<SplineParameter> SplineParameter::Locate(size_t controlPointCount, bool closedPath, float t) {
  const int segments = static_cast<int>(controlPointCount) - 3;
  if (segments < 1) return std::nullopt;
  if (closedPath && (t < 0 || t > 1)) t -= std::floor(t);
  const float along = t * static_cast<float>(segments);
  // With five control points, t = 1 gives along = 2; the clamp keeps segment 1, with u = 1.
  const int segment = Math::Clamp(Math::FloorToInt(along), 0, segments - 1);
  return SplineParameter{static_cast<size_t>(segment), along - static_cast<float>(segment)};
}
