/*
 * Derives both axes from the angle and the mirror flag; the setters of either end in UpdateAxes,
 * which keeps them in step.
 */
#include "math/transform_2d.h"

#include "platform/text/format.h"

void Transform2d::Rotation(float rotation) {
  _rotation = rotation;
  UpdateAxes();
}

void Transform2d::IsRightHanded(bool isRightHanded) {
  _isRightHanded = isRightHanded;
  UpdateAxes();
}

void Transform2d::IsRotated(bool isRotated) {
  if (!isRotated) Rotation(0);
}

void Transform2d::SetIdentity() {
  _position = {0, 0};
  Rotation(0);
}

std::string Transform2d::ToString() const { return Format("[{},{}]", _position, _rotation); }

void Transform2d::UpdateAxes() {
  const float cosine = std::cos(_rotation);
  const float sine = std::sin(_rotation);
  const float mirror = _isRightHanded ? -1 : 1;
  // Mirroring negates the x of both axes, after the rotation: unrotated, X becomes (-1, 0).
  _xaxis = {mirror * cosine, sine};
  _yaxis = {mirror * -sine, cosine};
}
