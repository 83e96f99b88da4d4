#include "physics/bodies/rigid_body_1d.h"

#include <algorithm>

#include "math/math_helper.h"
#include "physics/bodies/physics_helper.h"

namespace VeltoPhysics {

constinit RigidBody1d RigidBody1d::_staticWorldBody;

void RigidBody1d::SetMass(float mass) {
  _mass = std::max(mass, 0.0f);
  _invMass = PhysicsHelper::InverseMass(mass);
}

void RigidBody1d::Update(float dt) {
  _vel = MathHelper::LambdaDecay(_vel, _lambda, dt);
  Integrate(dt);
}

float RigidBody1d::CalculateRequiredImpulse(const RigidBody1d& bodyA, const RigidBody1d& bodyB, float currVelR,
                                            float impulseDir, float wantVelR, float impulseScale) {
  const float invMass = bodyA._invMass + bodyB._invMass;
  return invMass > 0 ? (wantVelR - currVelR * impulseDir) * impulseScale / invMass : 0;
}

void RigidBody1d::DoCollisionResponse(RigidBody1d& bodyA, RigidBody1d& bodyB, float contactNorm, float contactPen,
                                      float bounce) {
  const float invMass = bodyA._invMass + bodyB._invMass;
  if (!(contactPen >= 0) || invMass == 0) return;

  const float shareA = bodyA._invMass / invMass * contactPen;
  bodyA._pos += shareA * contactNorm;
  bodyB._pos -= (contactPen - shareA) * contactNorm;

  const float velocity = bodyA._vel - bodyB._vel;
  const float normalSpeed = velocity * contactNorm;
  if (!(normalSpeed < 0)) return;
  const float impulse = CalculateRequiredImpulse(bodyA, bodyB, velocity, contactNorm, -normalSpeed * bounce, 1);
  bodyA.ApplyImpulse(impulse * contactNorm);
  bodyB.ApplyImpulse(-impulse * contactNorm);
}

}  // namespace VeltoPhysics
