#include "physics/bodies/rigid_body_3d.h"

#include "math/math_helper.h"
#include "physics/bodies/contact_response.h"
#include "physics/bodies/physics_helper.h"

namespace VeltoPhysics {

void RigidBody3d::_SetRotation(Quaternion newRot) {
  _rot = newRot;
  _invRot = Math::Inverse(newRot);
}

void RigidBody3d::_SetMass(float mass) {
  _mass = std::max(mass, 0.0f);
  _invMass = PhysicsHelper::InverseMass(mass);
}

void RigidBody3d::_SetAngularMass(Vector3 angMass) {
  _angMass = glm::max(angMass, 0.0f);
  for (int axis = 0; axis < 3; ++axis) _invAngMass[axis] = PhysicsHelper::InverseMass(_angMass[axis]);
}

void RigidBody3d::SetInfiniteMass() {
  _SetMass(0);
  _SetAngularMass(Math::ZERO);
}

void RigidBody3d::SetSphereMass(float mass, float radius) {
  _SetMass(mass);
  _SetAngularMass(Vector3(PhysicsHelper::SPHERE_INERTIA * mass * radius * radius));
}

void RigidBody3d::SetCylinderMass(float mass, float radius, float height) {
  const float across = mass * PhysicsHelper::BOX_INERTIA * (3 * radius * radius + height * height);
  _SetMass(mass);
  _SetAngularMass({across, across, 0.5f * mass * radius * radius});
}

void RigidBody3d::SetBoxMass(float mass, float width, float height, float depth) {
  const Vector3 squared(width * width, height * height, depth * depth);
  _SetMass(mass);
  _SetAngularMass(mass * PhysicsHelper::BOX_INERTIA *
                  Vector3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y));
}

void RigidBody3d::ApplyImpulseAtPosition(Vector3 impulse, Vector3 impulsePos) {
  ApplyImpulse(impulse);
  ApplyAngularImpulse(glm::cross(impulsePos - _pos, impulse));
}

void RigidBody3d::Update(float dt) {
  _linVel *= MathHelper::LambdaDecay(1, _linLambda, dt);
  _angVel *= MathHelper::LambdaDecay(1, _angLambda, dt);
  _Integrate(dt);
}

void RigidBody3d::_Integrate(float dt) {
  Move(_linVel * dt);
  const float rate = glm::length(_angVel);
  // Normalised, because the inverse is only right at unit length and rounding builds up.
  if (rate > 0) _SetRotation(Math::Normalized(glm::angleAxis(rate * dt, _angVel / rate) * _rot));
}

float RigidBody3d::_CalculateRequiredImpulse(const RigidBody3d& bodyA, const RigidBody3d& bodyB, Vector3 currVelR,
                                             Vector3 impulseDir, Vector3 impulsePos, float wantVelR,
                                             float impulseScale) {
  return Response::RequiredImpulse(bodyA, bodyB, currVelR, impulseDir, impulsePos, wantVelR, impulseScale);
}

void RigidBody3d::DoCollisionResponse(RigidBody3d& bodyA, RigidBody3d& bodyB, Vector3 contactNorm, Vector3 contactPos,
                                      float contactPen, float bounce, float friction) {
  DoCollisionResponse2(bodyA, bodyB, contactNorm, {&contactPos, 1}, 1, contactPen, bounce, friction);
}

void RigidBody3d::DoCollisionResponse2(RigidBody3d& bodyA, RigidBody3d& bodyB, Vector3 contactNorm,
                                       std::span<Vector3> contactPoints, int numContactPoints, float contactPen,
                                       float bounce, float friction) {
  Response(bodyA, bodyB, contactNorm, bounce, friction).Resolve(contactPoints, numContactPoints, contactPen);
}

float RigidBody3d::InverseInertiaAlong(Vector3 direction, Vector3 point) const {
  const Vector3 lever = glm::cross(_pos - point, direction);
  return glm::dot(lever, SpinFrom(lever));
}

}  // namespace VeltoPhysics
