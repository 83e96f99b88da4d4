#pragma once

#include <functional>
#include <span>
#include <vector>

#include "math/simple_transform.h"
#include "physics/bodies/surface_plane.h"
#include "platform/scene/layers.h"

namespace VeltoPhysics {

// A point mass that rolls along its forward axis, as a wheel does, and slips where its velocity over the ground differs
// from its roll. In each step its owner calls DoGroundCollision, then DoFriction and its own forces, then
// IntegratePosition, and for walls ResetWalls, FindWallsByRaycast and DoWallCollision. Mass and dt must be positive.
class RollingParticle {
 public:
  struct Wall {
    Wall(Vector3 point, Vector3 normal, float bounce) : _plane(SurfacePlane::Through(point, normal)), _bounce(bounce) {}

    SurfacePlane _plane;
    float _bounce;
  };

  class WallCollisionParams;

  // How much of the remaining time the particle may keep its velocity, and the velocity that it has afterwards.
  struct SafeTime {
    float time = 0;
    Vector3 newVel;
  };
  using SafeTimeDelegate = std::function<SafeTime(Vector3 pos, Vector3 vel, float dt)>;

  float Mass() const { return _mass; }
  void Mass(float mass) { _mass = mass; }
  float _invMass() const { return 1 / _mass; }
  // Only its part along the up axis acts, so the particle does not run down a slope by itself.
  Vector3 Gravity() const { return _gravity; }
  void Gravity(Vector3 gravity) { _gravity = gravity; }
  float _pFrictionScale() const { return _frictionScale; }
  void _pFrictionScale(float scale) { _frictionScale = scale; }

  Vector3 Position() const { return _transform.position(); }
  void Position(Vector3 position) { _transform.position(position); }
  Quaternion Rotation() const { return _transform.rotation(); }
  void Rotation(Quaternion rotation);
  void SetRotation(Quaternion newRot, bool isWantRestoreSlipVel, float dt);
  Vector3 TransformRight() const { return _transform.right(); }
  // An axis that leaves no way to face keeps the rotation as it is.
  Vector3 TransformUp() const { return _transform.up(); }
  void TransformUp(Vector3 up);
  Vector3 TransformForward() const { return _transform.forward(); }
  void TransformForward(Vector3 forward);

  Vector3 Velocity() const { return _velocity; }
  void Velocity(Vector3 velocity);
  // The part of the velocity across the up axis.
  Vector3 GroundVelocity() const;
  void GroundVelocity(Vector3 velocity);
  float RollSpeed() const { return _rollSpeed; }
  void RollSpeed(float speed);
  Vector3 RollVelocity() const { return _rollSpeed * TransformForward(); }
  Vector3 SlipVelocity() const { return GroundVelocity() - RollVelocity(); }
  // A locked particle does not roll.
  bool IsLocked() const { return _isLocked; }
  void IsLocked(bool isLocked);

  // Every change of motion decides anew whether the particle slips, unless that state is locked. Locks are counted.
  bool IsSlipping() const { return _isSlipping; }
  bool _isSlippingStateLocked() const { return _numSlippingStateLocks > 0; }
  void _lockSlippingState(bool isLock);
  void CheckSlipping();

  // Without isUseMass, a force is an acceleration and an impulse a change of velocity.
  void ApplyForce(Vector3 force, float dt, bool isUseMass) { ApplyImpulse(force * dt, isUseMass); }
  void ApplyImpulse(Vector3 impulse, bool isUseMass) { Velocity(_velocity + VelocityChange(impulse, isUseMass)); }
  void ApplyGroundImpulse(Vector3 impulse, bool isUseMass);
  // The ground passes these on to the velocity, as far as friction allows.
  void ApplyRollForce(float force, float dt);
  void ApplyRollForce(Vector3 force, float dt) { ApplyRollForce(glm::dot(force, TransformForward()), dt); }
  void ApplyBrakeForce(float force, float dt);

  // The most that friction can do, given how hard the last ground contact pressed.
  float CalculateFrictionMagnitude(bool isSlipping, float dt) const;
  void DoFriction(float dt);
  void AttemptRestoreSlipVelocity(Vector3 oldSlipVel, bool wasSlipping, float dt);

  // A callback that grants no time ends the step there.
  void IntegratePosition(float dt, const SafeTimeDelegate& safeTimeCallback = nullptr);

  Vector3 _groundPlaneNormal() const { return _groundPlane.normal; }
  void _groundPlaneNormal(Vector3 normal) { _groundPlane.normal = normal; }
  float _groundPlaneDistance() const { return _groundPlane.distance; }
  void _groundPlaneDistance(float distance) { _groundPlane.distance = distance; }
  bool IsOnGround() const { return _isOnGround; }
  void IsOnGround(bool isOnGround) { _isOnGround = isOnGround; }
  bool IsAirAllowed() const { return _isAirAllowed; }
  void IsAirAllowed(bool isAirAllowed) { _isAirAllowed = isAirAllowed; }
  // This far above the plane it counts as on the ground, but is not pulled down.
  void OnGroundTolerance(float tolerance) { _onGroundTolerance = tolerance; }
  void EnforceGroundPlane(bool isAirAllowed);
  void DoGroundCollision(const SurfacePlane& groundPlane, float dt);

  void ResetWalls() { _walls.clear(); }
  void AddWall(Vector3 point, Vector3 normal, float bounce) { _walls.emplace_back(point, normal, bounce); }
  // Five rays, fanned around the direction of travel. A particle at rest finds nothing.
  void FindWallsByRaycast(const WallCollisionParams& parameters);
  void FindWallsByRaycast(float rayLength, float rayStartOffsetY, LayerMask wallCollisionLayerMask);
  // Connected particles take the part of each blow that points their way.
  void DoWallCollision(const WallCollisionParams& parameters, float dt,
                       std::span<RollingParticle* const> connectedParticles = {});

  // That of the last ground contact, however long ago.
  Vector3 groundImpulse() const { return _mass * _groundImpulse; }
  Vector3 wallImpulse() const { return _wallImpulse; }
  Vector3 frictionImpulse() const { return _frictionImpulse; }
  Vector3 collisionImpulse() const { return groundImpulse() + _wallImpulse; }

 private:
  // Holds the slipping state while several things change, so that it is decided once, on the outcome.
  class SlippingStateLock {
   public:
    explicit SlippingStateLock(RollingParticle& particle) : _particle(particle) { _particle._lockSlippingState(true); }
    SlippingStateLock(const SlippingStateLock&) = delete;
    SlippingStateLock& operator=(const SlippingStateLock&) = delete;
    ~SlippingStateLock() { _particle._lockSlippingState(false); }

   private:
    RollingParticle& _particle;
  };

  Vector3 VelocityChange(Vector3 impulse, bool isUseMass) const { return isUseMass ? _invMass() * impulse : impulse; }
  void Face(Vector3 forward, Vector3 up);
  Vector3 FrictionForce(float dt) const;
  void MoveInSafeSteps(float dt, const SafeTimeDelegate& safeTimeCallback);
  void HitWall(const Wall& wall, const WallCollisionParams& parameters, float dt,
               std::span<RollingParticle* const> connectedParticles);

  SimpleTransform _transform;
  SurfacePlane _groundPlane{Math::UP, 0};
  Vector3 _gravity{0, -9.8f, 0};
  Vector3 _velocity;
  float _rollSpeed = 0;
  float _mass = 1;
  float _startSlipSpeed = 0.1f;
  float _stopSlipSpeed = 0.01f;
  float _staticFriction = 3;
  float _dynamicFriction = 2;
  float _frictionScale = 1;
  float _groundDrag = 0;
  bool _isLocked = false;
  bool _isSlipping = false;
  int _numSlippingStateLocks = 0;
  bool _isOnGround = false;
  float _onGroundTolerance = 0;
  bool _isAirAllowed = false;
  Vector3 _groundImpulse;  // a change of velocity, unlike the two below
  Vector3 _wallImpulse;
  Vector3 _frictionImpulse;
  std::vector<Wall> _walls;
};

}  // namespace VeltoPhysics
