#include "physics/collision/bounds_2d.h"

#include <algorithm>

#include "math/math_helper.h"

namespace VeltoPhysics {

void Bounds2d::AddBounds(const Bounds2d& bounds) {
  for (int axis = 0; axis < 2; ++axis) {
    const bool isValid = _min[axis] <= _max[axis];
    _min[axis] = isValid ? std::min(_min[axis], bounds._min[axis]) : bounds._min[axis];
    _max[axis] = isValid ? std::max(_max[axis], bounds._max[axis]) : bounds._max[axis];
  }
}

void Bounds2d::AddPadding(float leftPadding, float rightPadding, float upPadding, float downPadding) {
  _min -= Vector2(leftPadding, downPadding);
  _max += Vector2(rightPadding, upPadding);
}

void Bounds2d::Rotate(float angle) {
  SetCentreExtents(MathHelper::RotateVector2(Centre(), angle), MathHelper::RotateExtents2(Extents(), angle));
}

void Bounds2d::Transform(const Transform2d& transform) {
  SetCentreExtents(transform.TransformPoint(Centre()), MathHelper::RotateExtents2(Extents(), transform.Rotation()));
}

}  // namespace VeltoPhysics
