#include "physics/bodies/spring_attach.h"

#include <algorithm>

#include "math/math_helper.h"
#include "platform/base/log.h"
#include "platform/time/time.h"

namespace VeltoPhysics {
namespace {

// At a limit, only a speed that leads back inside is kept.
void LimitAngle(float& angle, float& speed, float limit) {
  if (angle >= limit) speed = std::min(speed, 0.0f);
  if (angle <= -limit) speed = std::max(speed, 0.0f);
  angle = Math::Clamp(angle, -limit, limit);
}

}  // namespace

void SpringAttach::OnEnabled() {
  if (!_parent) return;
  // However the parent got here, that was not motion for the arm to feel.
  _parentPrevPos = _parent->Position();
  _parentPrevUp = _parent->Up();
  _parentPrevVel = _parentPrevUpVel = Math::ZERO;
  _parent->SendMessage("OnSpringAttachEnable", *this);
}

void SpringAttach::OnDisabled() {
  if (_parent) _parent->SendMessage("OnSpringAttachDisable", *this);
}

void SpringAttach::FixedTick() {
  if (!_isManualUpdate) InternalUpdate(Time::FixedStep());
}

Vector3 SpringAttach::LocalPosition() const {
  const float reach = _length * std::cos(_angle2);
  return {_length * std::sin(_angle2), reach * std::cos(_angle1), -reach * std::sin(_angle1)};
}

void SpringAttach::LocalPosition(Vector3 position) {
  _length = glm::length(position);
  _angle1 = std::atan2(-position.z, position.y);
  _angle2 = std::atan2(position.x, std::hypot(position.y, position.z));
  EnforceLimits();
}

Vector3 SpringAttach::LocalAngle2Axis() const {
  const Vector3 arm = LocalPosition();
  return Math::Normalized(Vector3(0, -arm.z, arm.y));
}

void SpringAttach::LocalAngleVel(Vector3 velocity) {
  LocalAngle1Vel(velocity);
  LocalAngle2Vel(velocity);
}

void SpringAttach::LocalVelocity(Vector3 velocity) {
  const Vector3 arm = LocalPosition();
  const float sqrLength = Math::SqrLength(arm);
  LocalLengthVel(velocity);
  LocalAngleVel(sqrLength > 0 ? glm::cross(velocity, arm) / sqrLength : Math::ZERO);
  EnforceLimits();
}

void SpringAttach::Position(Vector3 position) {
  LocalPosition(_parent ? _parent->InverseTransformPoint(position) : Math::ZERO);
}

void SpringAttach::Velocity(Vector3 velocity) {
  LocalVelocity(_parent ? _parent->InverseTransformDirection(velocity) : Math::ZERO);
}

void SpringAttach::AddAcceleration(Vector3 accel) {
  const Vector3 ownAccel = Owner().InverseTransformDirection(accel);
  _lengthExtForce += _lengthMass * glm::dot(ownAccel, LocalLengthDir());
  AddAngularAcceleration(glm::cross(ownAccel, LocalPosition()));
}

void SpringAttach::AddAngularAcceleration(Vector3 accel) {
  _angle1ExtForce += _angle1Mass * glm::dot(accel, LocalAngle1Axis());
  _angle2ExtForce += _angle2Mass * glm::dot(accel, LocalAngle2Axis());
}

void SpringAttach::ManualUpdate(float dt) {
  if (!_isManualUpdate) return Log::Error("[SpringAttach] Not set to manual update", this);
  InternalUpdate(dt);
}

void SpringAttach::InternalUpdate(float dt) {
  UpdateParentMotion(dt);
  Step(dt);
  UpdateTransform();
}

void SpringAttach::UpdateParentMotion(float dt) {
  // A paused game hands its manual updates a step of 0, in which no speed can be measured.
  if (!_parent || !(dt > 0)) return;
  FeelParentTravel(dt);
  FeelParentTilt(dt);
}

void SpringAttach::FeelParentTravel(float dt) {
  const Vector3 position = _parent->Position();
  const Vector3 velocity = (position - _parentPrevPos) / dt;
  AddAcceleration(-(velocity - _parentPrevVel) / dt);
  _parentPrevPos = position;
  _parentPrevVel = velocity;
}

void SpringAttach::FeelParentTilt(float dt) {
  const Vector3 up = _parent->Up();
  const Vector3 turn = glm::cross(up, _parentPrevUp);
  const Vector3 upVel = std::asin(std::min(glm::length(turn), 1.0f)) * Math::Normalized(turn) / dt;
  AddAngularAcceleration(-Owner().InverseTransformDirection((upVel - _parentPrevUpVel) / dt));
  _parentPrevUp = up;
  _parentPrevUpVel = upVel;
}

void SpringAttach::Step(float dt) {
  float stretch = _length - _restLength;
  MathHelper::StepSpring(stretch, _lengthSpeed, _lengthSpringK, _lengthDamping, _lengthExtForce, _lengthMass, dt);
  _length = _restLength + stretch;
  MathHelper::StepSpring(_angle1, _angle1Speed, _angle1SpringK, _angle1Damping, _angle1ExtForce, _angle1Mass, dt);
  MathHelper::StepSpring(_angle2, _angle2Speed, _angle2SpringK, _angle2Damping, _angle2ExtForce, _angle2Mass, dt);
  _lengthExtForce = _angle1ExtForce = _angle2ExtForce = 0;
  EnforceLimits();
}

void SpringAttach::EnforceLimits() {
  _length = std::min(std::max(_length, _minLength), _maxLength);
  LimitAngle(_angle1, _angle1Speed, MaxAngle1());
  LimitAngle(_angle2, _angle2Speed, MaxAngle2());
}

void SpringAttach::UpdateTransform() {
  Owner().SetPosition(Position());
  // An arm without length points nowhere.
  if (const Vector3 forward = FwdAxis(); forward != Math::ZERO) {
    Owner().SetRotation(Math::LookRotation(forward, UpAxis()));
  }
}

}  // namespace VeltoPhysics
