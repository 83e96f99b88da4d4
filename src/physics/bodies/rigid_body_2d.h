#pragma once

#include <span>

#include "math/transform_2d.h"

namespace VeltoPhysics {

template <class Body, class Vector>
class ContactResponse;

// A body in the plane, with angles in radians from X towards Y. Its owner pushes it, steps it and finds its contacts.
// It is immovable until it is given a mass, and does not turn until it is given an angular mass.
class RigidBody2d {
 public:
  float _pMass() const { return _mass; }
  float _pAngMass() const { return _angMass; }
  const Transform2d& _pTransform() const { return _transform; }
  void _pTransform(const Transform2d& transform) { _transform = transform; }
  Vector2 _pos() const { return _transform.Position(); }
  void _pos(Vector2 position) { _transform.Position(position); }
  Vector2 _pPosition() const { return _pos(); }
  void _pPosition(Vector2 position) { SetPosition(position); }
  // Only this way of writing the angle leaves it unwrapped.
  float _rot() const { return _transform.Rotation(); }
  void _rot(float rotation) { _transform.Rotation(rotation); }
  float _pRotation() const { return _rot(); }
  void _pRotation(float rotation) { SetRotation(rotation); }
  Vector2 _pVelocity() const { return _linVel; }
  void _pVelocity(Vector2 velocity) { SetLinearVelocity(velocity); }
  float _pAngularVelocity() const { return _angVel; }
  void _pAngularVelocity(float velocity) { SetAngularVelocity(velocity); }
  // The half-lives of the velocities in seconds; at 0 or less nothing is damped.
  float _pLinearLambda() const { return _linLambda; }
  void _pLinearLambda(float lambda) { _linLambda = lambda; }
  float _pAngularLambda() const { return _angLambda; }
  void _pAngularLambda(float lambda) { _angLambda = lambda; }

  void SetPosition(Vector2 newPos) { _pos(newPos); }
  void SetRotation(float newRot) { _rot(WrapAngle(newRot)); }
  void SetLinearVelocity(Vector2 newVel) { _linVel = newVel; }
  void SetAngularVelocity(float newVel) { _angVel = newVel; }

  void SetMass(float mass);
  void SetAngularMass(float angMass);
  void SetPointMass(float mass);
  void SetSphereMass(float mass, float radius);
  void SetBoxMass(float mass, float width, float height);

  void ApplyAccel(Vector2 accel, float dt) { _linVel += accel * dt; }
  void ApplyForce(Vector2 force, float dt) { ApplyImpulse(force * dt); }
  void ApplyForceAtPosition(Vector2 force, Vector2 forcePos, float dt) { ApplyImpulseAtPosition(force * dt, forcePos); }
  void ApplyImpulse(Vector2 impulse) { _linVel += _invMass * impulse; }
  void ApplyImpulseAtPosition(Vector2 impulse, Vector2 impulsePos);
  void ApplyAngularAccel(float accel, float dt) { _angVel += accel * dt; }
  void ApplyTorque(float torque, float dt) { ApplyAngularImpulse(torque * dt); }
  void ApplyAngularImpulse(float impulse) { _angVel += _invAngMass * impulse; }
  Vector2 GetVelocityAtPosition(Vector2 velocityPos) const;

  // Damps, and then integrates.
  void Update(float dt);
  void Integrate(float dt);

  // From -pi to pi.
  static float WrapAngle(float angle);

  // The impulse along impulseDir, on A and against B, that brings their relative speed in that direction to wantVelR.
  static float CalculateRequiredImpulse(const RigidBody2d& bodyA, const RigidBody2d& bodyB, Vector2 currVelR,
                                        Vector2 impulseDir, Vector2 impulsePos, float wantVelR, float impulseScale);
  // The normal points from B to A. Two immovable bodies are left alone.
  static void DoCollisionResponse(RigidBody2d& bodyA, RigidBody2d& bodyB, Vector2 contactNorm, Vector2 contactPos,
                                  float contactPen, float bounce, float friction);
  // Each point takes an equal part of the response, and is moved along with B.
  static void DoCollisionResponse2(RigidBody2d& bodyA, RigidBody2d& bodyB, Vector2 contactNorm,
                                   std::span<Vector2> contactPoints, int numContactPoints, float contactPen,
                                   float bounce, float friction);

 private:
  using Response = ContactResponse<RigidBody2d, Vector2>;
  friend Response;

  void Move(Vector2 offset) { _pos(_pos() + offset); }
  // The speed that a unit impulse gives its point by turning the body.
  float InverseInertiaAlong(Vector2 direction, Vector2 point) const;

  float _mass = 0;
  float _invMass = 0;
  float _angMass = 0;
  float _invAngMass = 0;
  Transform2d _transform;
  Vector2 _linVel;
  float _angVel = 0;
  float _linLambda = 0;
  float _angLambda = 0;
};

}  // namespace VeltoPhysics
