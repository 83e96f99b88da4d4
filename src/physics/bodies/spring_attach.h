#pragma once

#include "platform/scene/component.h"

namespace VeltoPhysics {

// Hangs its object from another on an arm, so that it sways and bounces when that one moves. The arm's length and its
// two angles are each a damped mass on a spring. At rest it points up the parent's Y axis; angle 1 swings it towards
// -Z and angle 2 towards +X. "Local" means in the parent's space.
class SpringAttach : public Component {
 public:
  static constexpr float kDefaultMass = 1;
  static constexpr float kDefaultSpring = 80;
  static constexpr float kDefaultDamping = 20;

  // In radians.
  float MaxAngle1() const { return _maxAngle1Deg * Math::DEG_TO_RAD; }
  float MaxAngle2() const { return _maxAngle2Deg * Math::DEG_TO_RAD; }

  // These act in the next step only.
  float _lengthExtAccel() const { return _lengthExtForce / _lengthMass; }
  void _lengthExtAccel(float accel) { _lengthExtForce = _lengthMass * accel; }
  float _angle1ExtAccel() const { return _angle1ExtForce / _angle1Mass; }
  void _angle1ExtAccel(float accel) { _angle1ExtForce = _angle1Mass * accel; }
  float _angle2ExtAccel() const { return _angle2ExtForce / _angle2Mass; }
  void _angle2ExtAccel(float accel) { _angle2ExtForce = _angle2Mass * accel; }
  void AddAcceleration(Vector3 accel);

  Vector3 LocalPosition() const;
  void LocalPosition(Vector3 position);
  Vector3 LocalLengthDir() const { return Math::Normalized(LocalPosition()); }
  Vector3 LocalAngle1Axis() const { return Math::RIGHT; }
  Vector3 LocalAngle2Axis() const;

  Vector3 LocalLengthVel() const { return _lengthSpeed * LocalLengthDir(); }
  void LocalLengthVel(Vector3 velocity) { _lengthSpeed = glm::dot(velocity, LocalLengthDir()); }
  Vector3 LocalAngle1Vel() const { return _angle1Speed * LocalAngle1Axis(); }
  void LocalAngle1Vel(Vector3 velocity) { _angle1Speed = glm::dot(velocity, LocalAngle1Axis()); }
  Vector3 LocalAngle2Vel() const { return _angle2Speed * LocalAngle2Axis(); }
  void LocalAngle2Vel(Vector3 velocity) { _angle2Speed = glm::dot(velocity, LocalAngle2Axis()); }
  Vector3 LocalAngleVel() const { return LocalAngle1Vel() + LocalAngle2Vel(); }
  void LocalAngleVel(Vector3 velocity);
  Vector3 LocalVelocity() const { return LocalLengthVel() + glm::cross(LocalPosition(), LocalAngleVel()); }
  void LocalVelocity(Vector3 velocity);

  // Without a parent these are zero, and the axes are the world's.
  Vector3 Position() const { return _parent ? _parent->TransformPoint(LocalPosition()) : Math::ZERO; }
  void Position(Vector3 position);
  Vector3 Velocity() const { return _parent ? _parent->TransformDirection(LocalVelocity()) : Math::ZERO; }
  void Velocity(Vector3 velocity);
  Vector3 UpAxis() const { return _parent ? _parent->TransformDirection(LocalLengthDir()) : Math::UP; }
  Vector3 FwdAxis() const { return _parent ? _parent->TransformDirection(LocalAngle2Axis()) : Math::FORWARD; }

  // When set, the owner calls ManualUpdate in place of the fixed step.
  void IsManualUpdate(bool isManualUpdate) { _isManualUpdate = isManualUpdate; }
  void ManualUpdate(float dt);
  // The three below, in order.
  void InternalUpdate(float dt);
  void UpdateParentMotion(float dt);
  void Step(float dt);
  void UpdateTransform();

  void EnforceLimits();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void FixedTick() override;

 private:
  void FeelParentTravel(float dt);
  void FeelParentTilt(float dt);
  // In the space of this component's own object.
  void AddAngularAcceleration(Vector3 accel);

  Handle<SceneObject> _parent;
  Vector3 _parentPrevPos, _parentPrevVel, _parentPrevUp, _parentPrevUpVel;

  float _length = 0, _angle1 = 0, _angle2 = 0;  // the angles in radians
  float _restLength = 0, _minLength = 0, _maxLength = 0;
  float _maxAngle1Deg = 0, _maxAngle2Deg = 0;
  float _lengthSpeed = 0, _angle1Speed = 0, _angle2Speed = 0;
  float _lengthMass = kDefaultMass, _angle1Mass = kDefaultMass, _angle2Mass = kDefaultMass;
  float _lengthSpringK = kDefaultSpring, _angle1SpringK = kDefaultSpring, _angle2SpringK = kDefaultSpring;
  float _lengthDamping = kDefaultDamping, _angle1Damping = kDefaultDamping, _angle2Damping = kDefaultDamping;
  float _lengthExtForce = 0, _angle1ExtForce = 0, _angle2ExtForce = 0;
  bool _isManualUpdate = false;

  VELTO_REFLECT(SpringAttach, Component, _parent, _length, _angle1, _angle2, _restLength, _minLength, _maxLength,
                _maxAngle1Deg, _maxAngle2Deg, _lengthMass, _angle1Mass, _angle2Mass, _lengthSpringK, _angle1SpringK,
                _angle2SpringK, _lengthDamping, _angle1Damping, _angle2Damping, _isManualUpdate)
};

}  // namespace VeltoPhysics
