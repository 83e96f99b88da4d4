#include "physics/bodies/rolling_particle.h"

#include <algorithm>

#include "math/math_helper.h"
#include "physics/bodies/wall_collision_params.h"
#include "platform/base/log.h"
#include "platform/collision/collision.h"

namespace VeltoPhysics {
namespace {

constexpr float RESTORED_SLIP_TOLERANCE = 1e-4f;
constexpr float WALL_RAY_ANGLES[] = {-Math::PI / 2, -Math::PI / 4, 0, Math::PI / 4, Math::PI / 2};

float LimitMagnitude(float value, float limit) { return Math::Clamp(value, -std::abs(limit), std::abs(limit)); }

}  // namespace

void RollingParticle::Rotation(Quaternion rotation) {
  _transform.rotation(rotation);
  CheckSlipping();
}

void RollingParticle::SetRotation(Quaternion newRot, bool isWantRestoreSlipVel, float dt) {
  if (newRot == Rotation()) return;
  const SlippingStateLock lock(*this);
  const Vector3 oldSlipVel = SlipVelocity();
  Rotation(newRot);
  if (isWantRestoreSlipVel) AttemptRestoreSlipVelocity(oldSlipVel, _isSlipping, dt);
}

void RollingParticle::TransformUp(Vector3 up) { Face(glm::cross(TransformRight(), up), up); }

void RollingParticle::TransformForward(Vector3 forward) {
  const Vector3 up = TransformUp();
  Face(glm::cross(glm::cross(up, forward), up), up);
}

void RollingParticle::Face(Vector3 forward, Vector3 up) {
  if (Math::Normalized(forward) != Math::ZERO) Rotation(Math::LookRotation(forward, up));
}

void RollingParticle::Velocity(Vector3 velocity) {
  _velocity = velocity;
  CheckSlipping();
}

Vector3 RollingParticle::GroundVelocity() const { return MathHelper::ClipVector3(_velocity, TransformUp()); }

void RollingParticle::GroundVelocity(Vector3 velocity) {
  Velocity(MathHelper::ProjectVector3(_velocity, TransformUp()) + MathHelper::ClipVector3(velocity, TransformUp()));
}

void RollingParticle::RollSpeed(float speed) {
  _rollSpeed = speed;
  CheckSlipping();
}

void RollingParticle::IsLocked(bool isLocked) {
  _isLocked = isLocked;
  if (isLocked) RollSpeed(0);
}

void RollingParticle::_lockSlippingState(bool isLock) {
  _numSlippingStateLocks = std::max(_numSlippingStateLocks + (isLock ? 1 : -1), 0);
  CheckSlipping();
}

void RollingParticle::CheckSlipping() {
  if (_isSlippingStateLocked()) return;
  _isSlipping = glm::length(SlipVelocity()) > (_isSlipping ? _stopSlipSpeed : _startSlipSpeed);
}

void RollingParticle::ApplyGroundImpulse(Vector3 impulse, bool isUseMass) {
  ApplyImpulse(impulse, isUseMass);
  _groundImpulse += VelocityChange(impulse, isUseMass);
}

void RollingParticle::ApplyRollForce(float force, float dt) {
  if (_isLocked) return;
  const SlippingStateLock lock(*this);
  const Vector3 oldSlipVel = SlipVelocity();
  _rollSpeed += dt / _mass * force;
  AttemptRestoreSlipVelocity(oldSlipVel, _isSlipping, dt);
}

void RollingParticle::ApplyBrakeForce(float force, float dt) {
  const float stoppingForce = _mass * (-_rollSpeed / dt);
  ApplyRollForce(Math::Sign(stoppingForce) * std::min(force, std::abs(stoppingForce)), dt);
}

float RollingParticle::CalculateFrictionMagnitude(bool isSlipping, float dt) const {
  const float coefficient = (isSlipping ? _dynamicFriction : _staticFriction) * _frictionScale;
  return std::max(coefficient * _mass * glm::dot(_groundImpulse, TransformUp()) / dt, 0.0f);
}

void RollingParticle::DoFriction(float dt) {
  if (!_isOnGround) return;
  const Vector3 force = FrictionForce(dt);
  const SlippingStateLock lock(*this);
  ApplyForce(force, dt, true);
  // The reaction restores the slip, which takes the forward part back out of the velocity: it all ends up in the roll.
  ApplyRollForce(-force, dt);
  _frictionImpulse = force * dt;
}

// Against the slip, and never more than would stop it in this step.
Vector3 RollingParticle::FrictionForce(float dt) const {
  const Vector3 slip = SlipVelocity();
  const Vector3 direction = -Math::Normalized(slip);
  const float limit = CalculateFrictionMagnitude(_isSlipping, dt);
  if (_isLocked) return std::min(limit, _mass * glm::length(slip) / dt) * direction;

  const auto partAlong = [&](Vector3 axis, float share) {
    return LimitMagnitude(glm::dot(limit * direction, axis), share * _mass * glm::dot(slip, axis) / dt) * axis;
  };
  // Half will do forwards, where the same force also changes the roll.
  return partAlong(TransformForward(), 0.5f) + partAlong(TransformRight(), 1);
}

void RollingParticle::AttemptRestoreSlipVelocity(Vector3 oldSlipVel, bool wasSlipping, float dt) {
  if (!_isOnGround) return;
  const Vector3 wanted = _mass * (oldSlipVel - SlipVelocity()) / dt;
  const float limit = CalculateFrictionMagnitude(wasSlipping, dt);
  const bool isWithinGrip = glm::length(wanted) <= limit;
  ApplyForce(isWithinGrip ? wanted : limit * Math::Normalized(wanted), dt, true);
  if (isWithinGrip && !MathHelper::ApproxEquals(SlipVelocity(), oldSlipVel, RESTORED_SLIP_TOLERANCE)) {
    Log::Warning(Format("[RollingParticle] Slip velocities are not the same: {} and {}", SlipVelocity(), oldSlipVel));
  }
}

void RollingParticle::IntegratePosition(float dt, const SafeTimeDelegate& safeTimeCallback) {
  if (_isOnGround) {
    const Vector3 groundVelocity = GroundVelocity();
    ApplyForce(-_groundDrag * glm::length(groundVelocity) * groundVelocity, dt, true);
  }
  ApplyForce(MathHelper::ProjectVector3(_gravity, TransformUp()), dt, false);

  if (safeTimeCallback) {
    MoveInSafeSteps(dt, safeTimeCallback);
  } else {
    Position(Position() + _velocity * dt);
  }
}

void RollingParticle::MoveInSafeSteps(float dt, const SafeTimeDelegate& safeTimeCallback) {
  const SlippingStateLock lock(*this);
  for (float remaining = dt; remaining > 0;) {
    const SafeTime safe = safeTimeCallback(Position(), _velocity, remaining);
    const bool usesTime = remaining - safe.time < remaining;
    if (usesTime) Position(Position() + _velocity * safe.time);
    Velocity(safe.newVel);
    remaining = usesTime ? remaining - safe.time : 0;
  }
}

void RollingParticle::EnforceGroundPlane(bool isAirAllowed) {
  const SlippingStateLock lock(*this);
  TransformUp(_groundPlane.normal);
  if (isAirAllowed && _groundPlane.HeightOf(Position()) >= 0) return;

  Position(_groundPlane.Project(Position()));
  if (isAirAllowed && glm::dot(_velocity, _groundPlane.normal) >= 0) return;
  _groundImpulse = GroundVelocity() - _velocity;
  Velocity(GroundVelocity());
}

void RollingParticle::DoGroundCollision(const SurfacePlane& groundPlane, float /*dt*/) {
  _groundPlane = groundPlane;
  _isOnGround = !_isAirAllowed || groundPlane.HeightOf(Position()) <= _onGroundTolerance;
  if (_isOnGround) EnforceGroundPlane(_isAirAllowed);
}

void RollingParticle::FindWallsByRaycast(const WallCollisionParams& parameters) {
  FindWallsByRaycast(parameters._radius + parameters._extraRadius, parameters._heightAboveGround,
                     parameters._wallCollisionLayerMask);
}

void RollingParticle::FindWallsByRaycast(float rayLength, float rayStartOffsetY, LayerMask wallCollisionLayerMask) {
  const Vector3 up = TransformUp();
  const Vector3 origin = Position() + rayStartOffsetY * up;
  const Vector3 side = Math::Normalized(glm::cross(up, _velocity));
  const Vector3 ahead = glm::cross(side, up);
  for (const float angle : WALL_RAY_ANGLES) {
    const Ray ray(origin, std::sin(angle) * side + std::cos(angle) * ahead);
    if (const auto hit = Collision::Raycast(ray, rayLength, wallCollisionLayerMask)) {
      AddWall(hit->point, Math::Normalized(MathHelper::ClipVector3(hit->normal, up)), hit->collider->bounciness);
    }
  }
}

void RollingParticle::DoWallCollision(const WallCollisionParams& parameters, float dt,
                                      std::span<RollingParticle* const> connectedParticles) {
  _wallImpulse = Math::ZERO;
  const SlippingStateLock lock(*this);
  for (const Wall& wall : _walls) {
    const float clearance = wall._plane.HeightOf(Position()) - parameters._radius;
    if (!(clearance < 0)) continue;
    Position(Position() - clearance * wall._plane.normal);
    HitWall(wall, parameters, dt, connectedParticles);
  }
}

void RollingParticle::HitWall(const Wall& wall, const WallCollisionParams& parameters, float dt,
                              std::span<RollingParticle* const> connectedParticles) {
  const float speed = glm::length(_velocity);
  if (speed == 0) return;

  const Vector3 normal = wall._plane.normal;
  const Vector3 tangent = Math::Normalized(glm::cross(normal, TransformUp()));
  const float speedAlong = glm::dot(_velocity, tangent);
  const float rebound = parameters._isIgnoreMaterialBounce ? -glm::dot(_velocity, normal) * wall._bounce : 0;
  Vector3 result = speedAlong * tangent + rebound * normal;
  // The speed that a graze gives back is not the wall's doing.
  _wallImpulse += _mass * (result - GroundVelocity());

  const bool isGraze = std::abs(speedAlong / speed) > std::cos(parameters._maxPreserveSpeedAngle());
  if (isGraze && glm::length(result) < speed) result = Math::Normalized(result) * speed;

  const Vector3 force = _mass * (result - GroundVelocity()) / dt;
  ApplyForce(force, dt, true);
  for (RollingParticle* other : connectedParticles) {
    if (!other) continue;
    other->ApplyForce(MathHelper::ProjectVector3(force, Math::Normalized(other->Position() - Position())), dt, true);
  }
  ApplyForce(normal * parameters._extraBounceForce, dt, true);
  if (parameters._isRotateToResultVel) TransformForward(Math::Normalized(result));
}

}  // namespace VeltoPhysics
