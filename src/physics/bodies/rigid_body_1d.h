#pragma once

namespace VeltoPhysics {

// A mass on a line. Its owner pushes it, steps it and finds its contacts. It is immovable until it is given a mass.
class RigidBody1d {
 public:
  // The other party in a contact with the world. Nothing moves it, so it is the same in every run.
  static RigidBody1d _staticWorldBody;

  float _pMass() const { return _mass; }
  void _pMass(float mass) { SetMass(mass); }
  float _pPosition() const { return _pos; }
  void _pPosition(float position) { SetPosition(position); }
  float _pVelocity() const { return _vel; }
  void _pVelocity(float velocity) { SetLinearVelocity(velocity); }
  // The half-life of the velocity in seconds; at 0 or less nothing is damped.
  float _pLambda() const { return _lambda; }
  void _pLambda(float lambda) { _lambda = lambda; }

  void SetMass(float mass);
  void SetPosition(float newPos) { _pos = newPos; }
  void SetLinearVelocity(float newVel) { _vel = newVel; }

  void ApplyAccel(float accel, float dt) { _vel += accel * dt; }
  void ApplyForce(float force, float dt) { _vel += _invMass * dt * force; }
  void ApplyImpulse(float impulse) { _vel += _invMass * impulse; }

  // Damps, and then integrates.
  void Update(float dt);
  void Integrate(float dt) { _pos += _vel * dt; }

  // Directions are +1 or -1, and the normal points from B to A. Two immovable bodies are left alone.
  static float CalculateRequiredImpulse(const RigidBody1d& bodyA, const RigidBody1d& bodyB, float currVelR,
                                        float impulseDir, float wantVelR, float impulseScale);
  static void DoCollisionResponse(RigidBody1d& bodyA, RigidBody1d& bodyB, float contactNorm, float contactPen,
                                  float bounce);

 private:
  float _mass = 0;
  float _invMass = 0;
  float _pos = 0;
  float _vel = 0;
  float _lambda = 0;
};

}  // namespace VeltoPhysics
