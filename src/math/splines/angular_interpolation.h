#pragma once

#include <span>
#include <vector>

// Like a spline, for angles in degrees: it turns evenly and by the shorter way from each to the next. Results are not
// wrapped, and an open path stops at its ends.
class AngularInterpolation {
 public:
  static const AngularInterpolation& instance();

  std::vector<float> GenerateControlPoints(std::span<const float> path, bool closedPath) const;
  float Interpolate(std::span<const float> controlPoints, bool closedPath, float t) const;
};
