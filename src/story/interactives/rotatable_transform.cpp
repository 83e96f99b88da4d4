#include "story/interactives/rotatable_transform.h"

#include "platform/time/time.h"

// Like adding to its Euler angles, which read back folded beyond a quarter turn about X and would stick there.
void RotatableTransform::Turn(float secondsAtMaxSpeed) const {
  if (!_transformToRotate) return;
  const Vector3 angles = Vector3(_doXAxis, _doYAxis, _doZAxis) * (secondsAtMaxSpeed * _degreesPerSecMaxSpeed);
  _transformToRotate->SetLocalRotation(Math::Normalized(
      Math::Euler(0, angles.y, 0) * _transformToRotate->LocalRotation() * Math::Euler(angles.x, 0, angles.z)));
}

float WindTowards(float speedRatio, float target, float windTime) {
  return windTime > 0 ? Math::MoveTowards(speedRatio, target, Time::Delta() / windTime) : target;
}
