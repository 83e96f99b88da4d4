#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/geometry/vector.h"

// Starts as the identity; its four-number constructor takes w first. Rotate a vector with q * v.
using Quaternion = glm::quat;

// All angles are degrees. A positive turn about +Y takes +Z towards +X.
namespace Math {

inline constexpr Quaternion IDENTITY{1, 0, 0, 0};

// About Z, then X, then Y.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
// Each from 0 up to 360.
Vector3 EulerAngles(Quaternion rotation);

// A zero axis or direction gives the identity.
Quaternion AngleAxis(float angle, Vector3 axis);
Quaternion FromToRotation(Vector3 from, Vector3 to);
// Turns +Z to forward and +Y as near to up as it can; by the shortest way when the two are parallel.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);

// Zero gives the identity.
Quaternion Normalized(Quaternion rotation);
inline Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
float Angle(Quaternion a, Quaternion b);

// Both take the shorter way and clamp t.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math
