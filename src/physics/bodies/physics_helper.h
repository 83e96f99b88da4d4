#pragma once

#include "platform/geometry/shapes.h"

// Impulses between two bodies on a line, and the overlap of two boxes. Each impulse is the one on A; B takes its
// negative. Masses must be positive.
namespace VeltoPhysics::PhysicsHelper {

// Makes velA - velB equal to wantSpeedDelta.
float ComputeRequiredImpulse(float massA, float massB, float velA, float velB, float wantSpeedDelta);
float ComputeCollisionImpulse(float massA, float massB, float velA, float velB, float bounce);
float ComputeFrictionImpulse(float massA, float massB, float velA, float velB, float normalImpulse,
                             float frictionCoeff);

struct BoundsOverlap {
  // Touching counts.
  explicit operator bool() const { return penetration >= 0; }

  Vector3 normal;         // the shortest way for A out of B
  float penetration = 0;  // negative across a gap
};

BoundsOverlap DoBoundsCollisionTest(const Bounds& boundsA, const Bounds& boundsB);

// A mass of 0 stands for one that nothing can move.
constexpr float InverseMass(float mass) { return mass > 0 ? 1 / mass : 0; }

inline constexpr float SPHERE_INERTIA = 0.4f;
inline constexpr float BOX_INERTIA = 1.0f / 12;

}  // namespace VeltoPhysics::PhysicsHelper
