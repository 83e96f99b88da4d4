/*
 * Gathers free functions for rounding, springs, cornering, rotation, box extents, planes and
 * quadratics, none of which keeps state between calls. The cornering ones build on each other: the
 * speed towards a destination needs radius and arc, the arc needs radius and centre, and the
 * centre needs the radius. An infinite radius is a normal value among them and means straight
 * ahead. Angles passed in are radians, but GetAngle answers in degrees.
 */
#include "math/math_helper.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>

#include "core/util/geometry_extensions.h"
#include "core/util/number_utils.h"
#include "platform/scene/transform.h"

namespace MathHelper {
namespace {

constexpr std::array EXPONENTS{1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
// Stands in for the radius of a straight line.
constexpr float WIDEST_RADIUS = 10000;

template <class Real>
Real Truncate(Real n, int decimalPlaces) {
  const auto scale = static_cast<Real>(EXPONENTS[std::clamp<int>(decimalPlaces, 0, EXPONENTS.size() - 1)]);
  const Real scaled = scale * n;
  // Cuts towards zero: 1.279 to 2 places becomes 127.9, 127 and then 1.27, and -1.279 becomes
  // -1.27. A scaled value that an int can't hold, or NaN, would make the cast undefined, so the
  // number comes back unchanged.
  return std::abs(scaled) < static_cast<Real>(INT_MAX) ? static_cast<Real>(static_cast<int>(scaled)) / scale : n;
}

// In radians. Unlike Math::Angle it is exact for parallel vectors, which the infinite turning circle depends on.
float AngleBetween(Vector3 a, Vector3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)); }

// Points p of the plane satisfy dot(normal, p) + distance = 0, which this one does if the normal
// has length 1.
Vector3 AnyPointOf(const Plane& plane) { return plane.normal * -plane.distance; }

}  // namespace

float RoundToPrecision(float n, int decimalPlaces) { return Truncate(n, decimalPlaces); }
double RoundToPrecision(double n, int decimalPlaces) { return Truncate(n, decimalPlaces); }

Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces) {
  return {Truncate(v.x, decimalPlaces), Truncate(v.y, decimalPlaces), Truncate(v.z, decimalPlaces)};
}

float Wrap(float val, float closedMin, float openMax) { return Utils::Wrap(val, closedMin, openMax); }

int Wrap(int val, int closedMin, int openMax) {
  // The last value allowed is openMax - 1. An empty range, such as 3 to 3, has none and gives
  // closedMin.
  return openMax > closedMin ? Utils::Wrap(val, closedMin, openMax - 1) : closedMin;
}

float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt) {
  // Reads pos and vel through their references, so the second call sees the state after the step.
  const auto energy = [&] { return 0.5f * (spring * pos * pos + mass * vel * vel); };
  const float energyBefore = energy();
  const float acceleration = (extForce - pos * spring - vel * damping) / mass;
  // The position must move first, as it needs the velocity from before the step. The acceleration
  // is held constant throughout: a spring of 10 with mass 1 and no damping, released at 1, has
  // acceleration -10, and after 0.1 is at 0.95 with velocity -1.
  pos += vel * dt + acceleration * 0.5f * dt * dt;
  vel += acceleration * dt;
  return energy() - energyBefore;
}

// `lambda` is the time in which the value halves: 8 with a lambda of 2 is down to 2 after 4. At 0
// or below nothing decays.
float LambdaDecay(float value, float lambda, float dt) { return lambda <= 0 ? value : value / std::exp2(dt / lambda); }

float GetMaxSpeed(float radius, float grip, float gravity) {
  // The speed at which v * v / radius equals grip * gravity; a radius of 20, grip 1 and gravity
  // 9.8 give 14. Gravity may have either sign.
  return std::sqrt(std::abs((std::isfinite(radius) ? radius : WIDEST_RADIUS) * grip * gravity));
}

float GetCircleRadius(float maxSpeed, float grip, float gravity) {
  return std::abs(maxSpeed * maxSpeed / (grip * gravity));
}

float GetAngle(Vector3 a, Vector3 b, Vector3 normal) {
  // The sign tells the side: positive if cross(a, b) points along the normal. The normal must have
  // length 1, since its length would scale the first argument alone and bend the angle.
  return std::atan2(glm::dot(normal, glm::cross(a, b)), glm::dot(a, b)) * Math::RAD_TO_DEG;
}

float GetCircleRadius(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
  const Vector3 way = destinationPosition - originPosition;
  const float angle = AngleBetween(originRotation * Math::FORWARD, way);
  return std::abs(glm::length(way) * std::cos(angle) / std::sin(angle));
}

Vector3 GetCircleCenter(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
  const Vector3 way = destinationPosition - originPosition;
  const float side = Math::Sign(GetAngle(originRotation * Math::FORWARD, way, originRotation * Math::UP));
  const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
  return originPosition + originRotation * -Math::RIGHT * side * radius;
}

float GetArcDistance(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
  const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
  // Straight ahead there is no finite centre to measure an angle from, and infinities would turn
  // into NaN further on.
  if (!std::isfinite(radius)) return std::numeric_limits<float>::infinity();
  const Vector3 center = GetCircleCenter(originPosition, originRotation, destinationPosition);
  return radius * AngleBetween(originPosition - center, destinationPosition - center);
}

float GetMaxSpeed(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition,
                  float destinationSpeed, float grip, float deceleration, float gravity) {
  const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
  const float arc = GetArcDistance(originPosition, originRotation, destinationPosition);
  // The lower limit wins, but the result is never below 1. With an infinite arc and a deceleration
  // above 0 only the grip limit counts, and it uses WIDEST_RADIUS: grip 1 and gravity 10 give
  // about 316.
  return std::max(1.0f, std::min(GetMaxSpeed(radius, grip, gravity), arc * deceleration + destinationSpeed));
}

Vector2 RotateVector2(Vector2 v, float angle) { return v * std::cos(angle) + Vector2Perp(v) * std::sin(angle); }

Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle) {
  const float cosine = std::cos(angle);
  // Rodrigues' rotation formula, for an axis of length 1. The sine term is subtracted because
  // cross(v, axis) is the reverse of cross(axis, v): X turned about Z by a quarter turn becomes Y.
  return v * cosine + axis * (1 - cosine) * glm::dot(v, axis) - std::sin(angle) * glm::cross(v, axis);
}

Vector3 GeneratePerpVector3(Vector3 a) {
  const Vector3 size = glm::abs(a);
  Vector3 across = Math::UP;
  // Crosses with an axis other than the one along which the vector is longest, since a cross
  // product with a nearly parallel axis would be close to zero. For (3, 1, 0) x is longest, so
  // FORWARD is taken.
  if (std::max(size.x, size.y) > size.z) across = size.x > size.y ? Math::FORWARD : Math::RIGHT;
  return Math::Normalized(glm::cross(across, a));
}

Vector2 RotateExtents2(Vector2 e, float angle) {
  // Half-sizes of the upright box around the turned one: (2, 1) becomes (1, 2) at a quarter turn,
  // and about 2.12 both ways at an eighth.
  return e * std::abs(std::cos(angle)) + Vector2(e.y, e.x) * std::abs(std::sin(angle));
}

// How far a box reaches from its centre along a direction of length 1. Extents (2, 1) along (0.6,
// -0.8) give 1.2 + 0.8 = 2.
float ExtentInDirection(Vector2 extents, Vector2 direction) { return glm::dot(glm::abs(extents), glm::abs(direction)); }
float ExtentInDirection(Vector3 extents, Vector3 direction) { return glm::dot(glm::abs(extents), glm::abs(direction)); }

Vector3 TransformExtents(const Transform& tm, Vector3 extents) {
  return Extensions::TransformExtents(tm.LocalToWorld(), extents);
}

Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents) {
  return glm::abs(extents.x * tm.right()) + glm::abs(extents.y * tm.up()) + glm::abs(extents.z * tm.forward());
}

Vector3 InverseTransformExtents(const Transform& tm, Vector3 extents) {
  return Extensions::TransformExtents(tm.WorldToLocal(), extents);
}

Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents) {
  // Dots with the axes where TransformExtents sums them, which amounts to using the transposed
  // rotation.
  return {ExtentInDirection(extents, tm.right()), ExtentInDirection(extents, tm.up()),
          ExtentInDirection(extents, tm.forward())};
}

Plane TransformPlane(const Transform* tm, const Plane& plane) {
  if (!tm) return plane;
  // The point takes the full transform, but the normal only turns, as moving a plane doesn't tilt
  // it.
  return Plane::Through(tm->TransformPoint(AnyPointOf(plane)), tm->TransformDirection(plane.normal));
}

Plane InverseTransformPlane(const Transform* tm, const Plane& plane) {
  if (!tm) return plane;
  return Plane::Through(tm->InverseTransformPoint(AnyPointOf(plane)), tm->InverseTransformDirection(plane.normal));
}

std::optional<Roots> SolveQuadratic(float a, float b, float c) {
  const float discriminant = b * b - 4 * a * c;
  // Written as a negation so that a NaN discriminant is refused too. With a at 0 the division
  // below would fail.
  if (a == 0 || !(discriminant >= 0)) return std::nullopt;
  const float root = std::sqrt(discriminant);
  // The smaller root comes first when a is above 0, and last when it is below: 1, -3, 2 gives 1
  // and 2, but -1, 3, -2 gives 2 and 1. A double root is given twice.
  return Roots{(-b - root) / (2 * a), (root - b) / (2 * a)};
}

}  // namespace MathHelper
