/*
 * Derives a facing from the direction in which the spline moves at t. Each InterpolateRotation
 * takes that direction from Tangent, and they differ only in what settles the roll around it.
 */
#include "math/splines/vector3_spline.h"

#include "math/splines/angular_interpolation.h"

const Vector3Spline& Vector3Spline::instance() {
  static const Vector3Spline spline;
  return spline;
}

Quaternion Vector3Spline::InterpolateRotation(Points controlPoints, bool closedPath, float t) const {
  return Math::LookRotation(Tangent(controlPoints, closedPath, t));
}

// Both splines are read at the same t, but each divides it among its own segments, so their point
// counts may differ.
Quaternion Vector3Spline::InterpolateRotation(Points positionControlPoints, Points upVectorControlPoints,
                                              bool closedPath, float t) const {
  return Math::LookRotation(Tangent(positionControlPoints, closedPath, t),
                            Interpolate(upVectorControlPoints, closedPath, t));
}

Quaternion Vector3Spline::InterpolateRotation(Points positionControlPoints, std::span<const float> bankingControlPoints,
                                              bool closedPath, float t) const {
  const float banking = AngularInterpolation::instance().Interpolate(bankingControlPoints, closedPath, t);
  // Multiplied on the right, the banking turns about the forward axis of the facing, not that of
  // the world.
  return InterpolateRotation(positionControlPoints, closedPath, t) * Math::AngleAxis(banking, Math::FORWARD);
}

Vector3 Vector3Spline::Tangent(Points controlPoints, bool closedPath, float t) const {
  constexpr float STEP = 0.00001f;
  // At t = 0 this falls below 0, where an open path extends its first segment and a closed one
  // wraps to its end.
  const Vector3 before = Interpolate(controlPoints, closedPath, t - STEP);
  const Vector3 after = Interpolate(controlPoints, closedPath, t + STEP);
  // Undivided, the difference on a short path would be too small to count as a direction.
  return (after - before) / (2 * STEP);
}
