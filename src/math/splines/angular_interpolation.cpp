/*
 * Turns between neighbouring angles, using the control point layout of FloatSpline so that
 * SplineParameter finds the segment for both.
 */
#include "math/splines/angular_interpolation.h"

#include "math/splines/abstract_spline.h"
#include "math/splines/spline_parameter.h"

const AngularInterpolation& AngularInterpolation::instance() {
  static const AngularInterpolation interpolation;
  return interpolation;
}

std::vector<float> AngularInterpolation::GenerateControlPoints(std::span<const float> path, bool closedPath) const {
  return FloatSpline::instance().GenerateControlPoints(path, closedPath);
}

float AngularInterpolation::Interpolate(std::span<const float> controlPoints, bool closedPath, float t) const {
  const auto at = SplineParameter::Locate(controlPoints.size(), closedPath, t);
  // Only the two middle points of a segment count; the first and last control points merely make
  // up the number Locate expects.
  return at ? Math::LerpAngle(controlPoints[at->first + 1], controlPoints[at->first + 2], at->u) : 0;
}
