/*
 * Builds, converts and blends rotations, taking and giving degrees while glm works in radians.
 * Normalized is what keeps degenerate input harmless: vectors too short to have a direction become
 * zero, and quaternions that short become the identity, so the functions here test for those
 * instead of NaN.
 */
#include "platform/geometry/quaternion.h"

namespace Math {

Quaternion Euler(Vector3 angles) {
  const Vector3 radians = angles * DEG_TO_RAD;
  // The rightmost factor acts first, hence Z, X, Y.
  return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vector3 EulerAngles(Quaternion rotation) {
  const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
  const Vector3 right = axes[0], up = axes[1], forward = axes[2];
  // The cosine of the pitch. Near 0, forward has no usable heading, and the yaw must come from the
  // right axis instead.
  const float level = std::hypot(forward.x, forward.z);

  Vector3 angles(std::atan2(-forward.y, level), 0, 0);
  if (level > 1e-4f) {
    angles.y = std::atan2(forward.x, forward.z);
    angles.z = std::atan2(right.y, up.y);
  } else {
    angles.y = std::atan2(-right.z, right.x);  // looking straight up or down, yaw and roll are one turn
  }

  angles *= RAD_TO_DEG;
  // Rounding noise just below zero must not read as a full turn.
  for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::abs(angles[i]);
  return angles;
}

Quaternion AngleAxis(float angle, Vector3 axis) {
  axis = Normalized(axis);
  return axis == ZERO ? IDENTITY : glm::angleAxis(angle * DEG_TO_RAD, axis);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // Opposite directions leave no cross product to turn about, so a perpendicular axis is made from
  // RIGHT, or from FORWARD when the direction lies close to X.
  if (cosine < -0.999999f) return AngleAxis(180, glm::cross(from, std::abs(from.x) < 0.9f ? RIGHT : FORWARD));
  // Normalizing this gives the half-angle form without trigonometry: at 90 degrees, w and the axis
  // part both go from 1 to 0.707.
  return Normalized(Quaternion(1 + cosine, glm::cross(from, to)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  const Vector3 right = Normalized(glm::cross(Normalized(up), forward));
  // Reached when up is parallel to forward or either is zero.
  if (right == ZERO) return FromToRotation(FORWARD, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion Normalized(Quaternion rotation) {
  const float length = glm::length(rotation);
  return length > TINY_LENGTH ? rotation / length : IDENTITY;
}

float Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
  // result stays from 0 to 180.
  return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
  t = Clamp01(t);
  // Flipping the target when the dot product is negative blends along the shorter way.
  return Normalized(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
  const float angle = Angle(from, to);
  // The test for 0 prevents a division by zero when maxAngle is negative.
  return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace Math
