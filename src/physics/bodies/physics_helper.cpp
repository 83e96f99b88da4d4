#include "physics/bodies/physics_helper.h"

#include <algorithm>

namespace VeltoPhysics::PhysicsHelper {

float ComputeRequiredImpulse(float massA, float massB, float velA, float velB, float wantSpeedDelta) {
  return (wantSpeedDelta - (velA - velB)) / (1 / massA + 1 / massB);
}

float ComputeCollisionImpulse(float massA, float massB, float velA, float velB, float bounce) {
  return ComputeRequiredImpulse(massA, massB, velA, velB, -(velA - velB) * bounce);
}

float ComputeFrictionImpulse(float massA, float massB, float velA, float velB, float normalImpulse,
                             float frictionCoeff) {
  const float limit = std::abs(normalImpulse * frictionCoeff);
  return Math::Clamp(ComputeRequiredImpulse(massA, massB, velA, velB, 0), -limit, limit);
}

BoundsOverlap DoBoundsCollisionTest(const Bounds& boundsA, const Bounds& boundsB) {
  const Vector3 forwards = boundsB.Max() - boundsA.Min();
  const Vector3 backwards = boundsA.Max() - boundsB.Min();
  // A tie goes to the earlier one.
  const BoundsOverlap waysOut[] = {{Math::UP, forwards.y},      {-Math::UP, backwards.y},
                                   {-Math::RIGHT, backwards.x}, {Math::RIGHT, forwards.x},
                                   {Math::FORWARD, forwards.z}, {-Math::FORWARD, backwards.z}};
  return *std::ranges::min_element(waysOut, {}, &BoundsOverlap::penetration);
}

}  // namespace VeltoPhysics::PhysicsHelper
