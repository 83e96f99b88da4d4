#pragma once

#include "math/splines/abstract_spline.h"
#include "platform/geometry/quaternion.h"

// A spline through places, which also tells how to face along it.
class Vector3Spline : public AbstractSpline<Vector3> {
 public:
  static const Vector3Spline& instance();

  // Upright, or with the up direction of a second spline, or banked by the angles of an AngularInterpolation.
  virtual Quaternion InterpolateRotation(Points controlPoints, bool closedPath, float t) const;
  virtual Quaternion InterpolateRotation(Points positionControlPoints, Points upVectorControlPoints, bool closedPath,
                                         float t) const;
  virtual Quaternion InterpolateRotation(Points positionControlPoints, std::span<const float> bankingControlPoints,
                                         bool closedPath, float t) const;

 private:
  Vector3 Tangent(Points controlPoints, bool closedPath, float t) const;
};
