#pragma once

#include <span>

#include "platform/geometry/quaternion.h"

namespace VeltoPhysics {

template <class Body, class Vector>
class ContactResponse;

// RigidBody2d in space. Angular masses are about the body's own axes; all else is in the world's, with angular
// velocities in radians per second. The owner gives it a rotation before the first step.
class RigidBody3d {
 public:
  float Mass() const { return _mass; }
  Vector3 Position() const { return _pos; }
  void Position(Vector3 position) { _SetPosition(position); }
  Quaternion Rotation() const { return _rot; }
  void Rotation(Quaternion rotation) { _SetRotation(rotation); }
  Vector3 Velocity() const { return _linVel; }
  void Velocity(Vector3 velocity) { _SetLinearVelocity(velocity); }
  Vector3 AngularVelocity() const { return _angVel; }
  void AngularVelocity(Vector3 velocity) { _SetAngularVelocity(velocity); }
  float LinearLambda() const { return _linLambda; }
  void LinearLambda(float lambda) { _linLambda = lambda; }
  float AngularLambda() const { return _angLambda; }
  void AngularLambda(float lambda) { _angLambda = lambda; }

  void _SetPosition(Vector3 newPos) { _pos = newPos; }
  void _SetRotation(Quaternion newRot);
  void _SetLinearVelocity(Vector3 newVel) { _linVel = newVel; }
  void _SetAngularVelocity(Vector3 newVel) { _angVel = newVel; }

  void _SetMass(float mass);
  void _SetAngularMass(Vector3 angMass);
  void SetInfiniteMass();
  void SetSphereMass(float mass, float radius);
  // The cylinder lies along Z.
  void SetCylinderMass(float mass, float radius, float height);
  void SetBoxMass(float mass, float width, float height, float depth);

  void ApplyAccel(Vector3 accel, float dt) { _linVel += accel * dt; }
  void ApplyForce(Vector3 force, float dt) { ApplyImpulse(force * dt); }
  void ApplyForceAtPosition(Vector3 force, Vector3 forcePos, float dt) { ApplyImpulseAtPosition(force * dt, forcePos); }
  void ApplyImpulse(Vector3 impulse) { _linVel += _invMass * impulse; }
  void ApplyImpulseAtPosition(Vector3 impulse, Vector3 impulsePos);
  void ApplyAngularAccel(Vector3 accel, float dt) { _angVel += accel * dt; }
  void ApplyTorque(Vector3 torque, float dt) { ApplyAngularImpulse(torque * dt); }
  void ApplyAngularImpulse(Vector3 impulse) { _angVel += SpinFrom(impulse); }
  Vector3 GetVelocityAtPosition(Vector3 velocityPos) const { return _linVel + glm::cross(_angVel, velocityPos - _pos); }

  void Update(float dt);
  void _Integrate(float dt);

  static float _CalculateRequiredImpulse(const RigidBody3d& bodyA, const RigidBody3d& bodyB, Vector3 currVelR,
                                         Vector3 impulseDir, Vector3 impulsePos, float wantVelR, float impulseScale);
  static void DoCollisionResponse(RigidBody3d& bodyA, RigidBody3d& bodyB, Vector3 contactNorm, Vector3 contactPos,
                                  float contactPen, float bounce, float friction);
  static void DoCollisionResponse2(RigidBody3d& bodyA, RigidBody3d& bodyB, Vector3 contactNorm,
                                   std::span<Vector3> contactPoints, int numContactPoints, float contactPen,
                                   float bounce, float friction);

 private:
  using Response = ContactResponse<RigidBody3d, Vector3>;
  friend Response;

  void Move(Vector3 offset) { _pos += offset; }
  float InverseInertiaAlong(Vector3 direction, Vector3 point) const;
  Vector3 SpinFrom(Vector3 angularImpulse) const { return _rot * (_invAngMass * (_invRot * angularImpulse)); }

  float _mass = 0;
  float _invMass = 0;
  Vector3 _angMass;
  Vector3 _invAngMass;
  Vector3 _pos;
  // Until they are set, these turn vectors as the identity does.
  Quaternion _rot{0, 0, 0, 0};
  Quaternion _invRot{0, 0, 0, 0};
  Vector3 _linVel;
  Vector3 _angVel;
  float _linLambda = 0;
  float _angLambda = 0;
};

}  // namespace VeltoPhysics
