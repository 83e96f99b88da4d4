#include "physics/bodies/rigid_body_2d.h"

#include "math/math_helper.h"
#include "physics/bodies/contact_response.h"
#include "physics/bodies/physics_helper.h"

namespace VeltoPhysics {

void RigidBody2d::SetMass(float mass) {
  _mass = std::max(mass, 0.0f);
  _invMass = PhysicsHelper::InverseMass(mass);
}

void RigidBody2d::SetAngularMass(float angMass) {
  _angMass = std::max(angMass, 0.0f);
  _invAngMass = PhysicsHelper::InverseMass(angMass);
}

void RigidBody2d::SetPointMass(float mass) {
  SetMass(mass);
  SetAngularMass(0);
}

void RigidBody2d::SetSphereMass(float mass, float radius) {
  SetMass(mass);
  SetAngularMass(PhysicsHelper::SPHERE_INERTIA * mass * radius * radius);
}

void RigidBody2d::SetBoxMass(float mass, float width, float height) {
  SetMass(mass);
  SetAngularMass(mass * PhysicsHelper::BOX_INERTIA * (width * width + height * height));
}

void RigidBody2d::ApplyImpulseAtPosition(Vector2 impulse, Vector2 impulsePos) {
  ApplyImpulse(impulse);
  ApplyAngularImpulse(MathHelper::Vector2Cross(impulsePos - _pos(), impulse));
}

Vector2 RigidBody2d::GetVelocityAtPosition(Vector2 velocityPos) const {
  return _linVel + _angVel * MathHelper::Vector2Perp(velocityPos - _pos());
}

void RigidBody2d::Update(float dt) {
  _linVel *= MathHelper::LambdaDecay(1, _linLambda, dt);
  _angVel = MathHelper::LambdaDecay(_angVel, _angLambda, dt);
  Integrate(dt);
}

void RigidBody2d::Integrate(float dt) {
  Move(_linVel * dt);
  SetRotation(_rot() + _angVel * dt);
}

float RigidBody2d::WrapAngle(float angle) { return std::remainder(angle, 2 * Math::PI); }

float RigidBody2d::CalculateRequiredImpulse(const RigidBody2d& bodyA, const RigidBody2d& bodyB, Vector2 currVelR,
                                            Vector2 impulseDir, Vector2 impulsePos, float wantVelR,
                                            float impulseScale) {
  return Response::RequiredImpulse(bodyA, bodyB, currVelR, impulseDir, impulsePos, wantVelR, impulseScale);
}

void RigidBody2d::DoCollisionResponse(RigidBody2d& bodyA, RigidBody2d& bodyB, Vector2 contactNorm, Vector2 contactPos,
                                      float contactPen, float bounce, float friction) {
  DoCollisionResponse2(bodyA, bodyB, contactNorm, {&contactPos, 1}, 1, contactPen, bounce, friction);
}

void RigidBody2d::DoCollisionResponse2(RigidBody2d& bodyA, RigidBody2d& bodyB, Vector2 contactNorm,
                                       std::span<Vector2> contactPoints, int numContactPoints, float contactPen,
                                       float bounce, float friction) {
  Response(bodyA, bodyB, contactNorm, bounce, friction).Resolve(contactPoints, numContactPoints, contactPen);
}

float RigidBody2d::InverseInertiaAlong(Vector2 direction, Vector2 point) const {
  const float lever = MathHelper::Vector2Cross(_pos() - point, direction);
  return _invAngMass * lever * lever;
}

}  // namespace VeltoPhysics
