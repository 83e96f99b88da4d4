#pragma once

#include <string>

#include "platform/geometry/quaternion.h"

class Transform;

// A position and a rotation of unit length, apart from any scene object. A value that keeps its axes, so that mapping a
// point needs no quaternion arithmetic.
class SimpleTransform {
 public:
  SimpleTransform() = default;
  SimpleTransform(Vector3 position, Quaternion rotation);
  // The world pose, without the scale.
  SimpleTransform(const Transform& transform);

  Vector3 position() const { return _position; }
  void position(Vector3 position) { _position = position; }
  Quaternion rotation() const { return _rotation; }
  void rotation(Quaternion rotation);
  void SetIdentity() { *this = {}; }

  // The columns of the rotation matrix, and its rows.
  Vector3 right() const { return _axes[0]; }
  Vector3 up() const { return _axes[1]; }
  Vector3 forward() const { return _axes[2]; }
  Vector3 TransposedXaxis() const { return glm::transpose(_axes)[0]; }
  Vector3 TransposedYaxis() const { return glm::transpose(_axes)[1]; }
  Vector3 TransposedZaxis() const { return glm::transpose(_axes)[2]; }
  // Zero for anything but 0, 1 and 2.
  Vector3 operator[](int axis) const { return axis >= 0 && axis < 3 ? _axes[axis] : Math::ZERO; }

  Vector3 TransformPoint(Vector3 p) const { return _position + TransformDirection(p); }
  Vector3 TransformDirection(Vector3 d) const { return _axes * d; }
  Vector3 InverseTransformPoint(Vector3 p) const { return InverseTransformDirection(p - _position); }
  Vector3 InverseTransformDirection(Vector3 d) const { return d * _axes; }

  std::string ToString() const;

 private:
  glm::mat3 _axes{1};
  Vector3 _position;
  Quaternion _rotation = Math::IDENTITY;
};
