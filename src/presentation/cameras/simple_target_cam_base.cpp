/*
 * Eases the object towards a wanted position, if there is one, and turns it towards a smoothed aim
 * point. The three ticks all lead to UpdateIf, which lets just the chosen one through to OnUpdate.
 * A subclass states its wanted position and then calls the base OnUpdate, which moves, aims and
 * shakes in that order.
 */
#include "presentation/cameras/simple_target_cam_base.h"

#include "math/math_helper.h"
#include "platform/base/log.h"
#include "platform/geometry/random.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

void SimpleTargetCamBase::SetTargetObject(Handle<SceneObject> go, Vector3 offset) {
  // Compared before the handle is overwritten; afterwards a new target could not be told from the
  // old one.
  if (go != _targetObject) _lastTargetPos = go ? go->TransformPoint(offset) : Math::ZERO;
  _targetObject = go;
  _targetLocalOffset = offset;
}

Vector3 SimpleTargetCamBase::TargetPosition() const {
  return _targetObject ? AdjustedForScreenHeight(_targetObject->TransformPoint(_targetLocalOffset)) : Math::ZERO;
}

void SimpleTargetCamBase::SetLookingAtTarget() {
  _lastTargetPos = TargetPosition();
  Owner().LookAt(_lastTargetPos);
  OnTransformUpdated();
}

void SimpleTargetCamBase::WantCameraPosition(Vector3 position) {
  _wantCameraPos = position;
  _isUseWantCameraPos = true;
}

void SimpleTargetCamBase::ShakeCamera(float duration) {
  Log::Message(Format("Shake Camera:{}", duration));
  _shakeDurationRemaining = std::max(duration, _shakeDurationRemaining);
}

void SimpleTargetCamBase::OnCreated() {
  _horloCam = GetComponent<Camera>();
  OnAwake();
}

void SimpleTargetCamBase::OnUpdate(float dt) {
  if (!_targetObject || !_isTargetTrackingEnabled) return;
  // The move precedes the aim because TargetPosition depends on where the camera stands.
  if (_isUseWantCameraPos) CameraPosition(Smoothed(CameraPosition(), _wantCameraPos, _cameraPosSmooth, dt));
  _lastTargetPos = Smoothed(_lastTargetPos, TargetPosition(), _targetPosSmooth, dt);
  Owner().LookAt(_lastTargetPos);
  // After LookAt, so a jolt shifts the view without re-aiming it. The early return above also
  // halts the countdown.
  Shake(dt);
  OnTransformUpdated();
}

void SimpleTargetCamBase::UpdateIf(UpdateType type) {
  if (type == _updateType) OnUpdate(Time::Delta());
}

// Not clamped, so a long step overshoots.
Vector3 SimpleTargetCamBase::Smoothed(Vector3 from, Vector3 to, float factor, float dt) const {
  // With a factor of 0.05, _smoothFps at 60 and a dt of 1/30, the step covers 0.05 * 2 = 0.1 of
  // the way.
  return factor > 0 ? from + (to - from) * factor * (_smoothFps > 0 ? _smoothFps * dt : 1) : to;
}

Vector3 SimpleTargetCamBase::AdjustedForScreenHeight(Vector3 point) const {
  if (!_horloCam || _targetScreenPosY == 0) return point;
  // For a field of view of 60 degrees and a height of 0.5, this is atan(0.577 * 0.5), about 16
  // degrees.
  const float angle = std::atan(std::tan(_horloCam->FieldOfView() * Math::DEG_TO_RAD / 2) * _targetScreenPosY);
  const Vector3 toPoint = point - CameraPosition();
  const Vector3 turned = MathHelper::RotateVector3(toPoint, Math::Normalized(glm::cross(Math::UP, toPoint)), angle);
  // Scaling by the cosine yields the spot on the new line of sight that is nearest to the point.
  return CameraPosition() + Math::Normalized(turned) * glm::length(toPoint) * std::cos(angle);
}

void SimpleTargetCamBase::Shake(float dt) {
  if (_shakeDurationRemaining <= 0) return;
  _shakeDurationRemaining = std::max(0.0f, _shakeDurationRemaining - dt);
  const Vector3 jolt{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
  CameraPosition(CameraPosition() + jolt * _cameraShakeStrength);
}
