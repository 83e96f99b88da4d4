#pragma once

#include <cstddef>
#include <optional>

// Where a spline's parameter falls among its control points.
struct SplineParameter {
  // The segments share 0 to 1 equally. Outside that, a closed path comes round again and an open one carries on its
  // first or last segment. None for fewer than four control points.
  static std::optional<SplineParameter> Locate(size_t controlPointCount, bool closedPath, float t);

  size_t first = 0;  // of the segment's four control points; it runs from the second to the third
  float u = 0;       // from 0 to 1 along the segment
};
