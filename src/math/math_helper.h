#pragma once

#include <optional>

#include "math/simple_transform.h"
#include "platform/geometry/shapes.h"

// Arithmetic shared by the physics, the cameras and the polygons. Angles of rotation are radians, and GetAngle gives
// degrees. Divisions are not guarded, and an axis must have unit length.
namespace MathHelper {

// These truncate towards zero, at 0 to 9 decimal places. A number too large to scale is given back as it is.
float RoundToPrecision(float n, int decimalPlaces);
double RoundToPrecision(double n, int decimalPlaces);
Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces);

inline bool ApproxEquals(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
inline bool ApproxEquals(Vector3 a, Vector3 b, float tolerance) { return glm::distance(a, b) <= tolerance; }

constexpr bool IsInOpenRange(float val, float min, float max) { return min < val && val < max; }
constexpr bool IsInClosedRange(float val, float min, float max) { return min <= val && val <= max; }
constexpr bool IsBetween01(float val) { return IsInOpenRange(val, 0, 1); }

// An empty range gives closedMin.
float Wrap(float val, float closedMin, float openMax);
int Wrap(int val, int closedMin, int openMax);
inline float Wrap01(float val) { return Wrap(val, 0.0f, 1.0f); }

// The value at x of the endless line through (x1, y1) and (x2, y2).
constexpr float Lerp(float x1, float y1, float x2, float y2, float x) { return (y2 - y1) / (x2 - x1) * (x - x1) + y1; }
inline Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x) {
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}
inline Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x) {
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

// Advances a damped mass on a spring by one explicit step, and gives the change in its energy.
float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt);
// Lambda is the half-life; at 0 or less nothing decays.
float LambdaDecay(float value, float lambda, float dt);

// How fast a vehicle can take a circle, and the tightest circle that it can take at a speed.
float GetMaxSpeed(float radius, float grip, float gravity);
float GetCircleRadius(float maxSpeed, float grip, float gravity);

// Signed, from a to b about the normal.
float GetAngle(Vector3 a, Vector3 b, Vector3 normal);

// Rough estimates of the turn that takes a vehicle to a destination; the circle is not the tangent one. Straight ahead,
// the radius and the arc are infinite.
float GetCircleRadius(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);
Vector3 GetCircleCenter(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);
float GetArcDistance(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition);
// At least 1.
float GetMaxSpeed(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition,
                  float destinationSpeed, float grip, float deceleration, float gravity);

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// B, which is given in the space of A, in the space that A is given in.
inline Pose CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB) {
  return {posA + rotA * posB, rotA * rotB};
}
inline Pose InvertTransform(Vector3 pos, Quaternion rot) { return {Math::Inverse(rot) * -pos, Math::Inverse(rot)}; }

// The part of v along the axis, and the rest of it.
inline Vector2 ProjectVector2(Vector2 v, Vector2 axis) { return glm::dot(v, axis) * axis; }
inline Vector3 ProjectVector3(Vector3 v, Vector3 axis) { return glm::dot(v, axis) * axis; }
inline Vector2 ClipVector2(Vector2 v, Vector2 axis) { return v - ProjectVector2(v, axis); }
inline Vector3 ClipVector3(Vector3 v, Vector3 axis) { return v - ProjectVector3(v, axis); }

Vector2 RotateVector2(Vector2 v, float angle);
Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle);

inline float Vector2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline Vector2 Vector2Perp(Vector2 a) { return {-a.y, a.x}; }
// Of unit length.
Vector3 GeneratePerpVector3(Vector3 a);

// Extents are the half sizes of a box along the axes.
Vector2 RotateExtents2(Vector2 e, float angle);
float ExtentInDirection(Vector2 extents, Vector2 direction);
float ExtentInDirection(Vector3 extents, Vector3 direction);

Vector3 TransformExtents(const Transform& tm, Vector3 extents);
Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents);
Vector3 InverseTransformExtents(const Transform& tm, Vector3 extents);
Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents);

// For a scene transform or a SimpleTransform.
template <class AnyTransform>
Bounds TransformBounds(const AnyTransform& tm, const Bounds& bounds) {
  return {tm.TransformPoint(bounds.center), TransformExtents(tm, bounds.extents)};
}

template <class AnyTransform>
Bounds InverseTransformBounds(const AnyTransform& tm, const Bounds& bounds) {
  return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
}

// Without a transform the plane stays as it is.
Plane TransformPlane(const Transform* tm, const Plane& plane);
Plane InverseTransformPlane(const Transform* tm, const Plane& plane);

struct Roots {
  float r1 = 0;  // the smaller one when a is positive
  float r2 = 0;
};

// Of a x^2 + b x + c. None when a is 0 or no root is real.
std::optional<Roots> SolveQuadratic(float a, float b, float c);

}  // namespace MathHelper
