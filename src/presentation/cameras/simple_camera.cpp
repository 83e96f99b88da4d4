/*
 * Eases its owner toward a place beside a target and turns it to look at a point. The order in
 * LateTick matters: Turn aims from the position that Follow has just set, and LimitPitch corrects
 * the rotation that Turn leaves. Without a target nothing moves.
 */
#include "presentation/cameras/simple_camera.h"

#include "platform/render/gizmos.h"
#include "platform/time/time.h"

namespace {

// Keeps the pace the same at any frame rate. If 0.25 is to be left after a second, a frame of half
// a second covers 1 - 0.5 = 0.5, and two of them leave 0.25.
float ShareCoveredThisFrame(float leftAfterASecond) { return 1 - std::pow(leftAfterASecond, Time::Delta()); }

}  // namespace

void SimpleCamera::LateTick() {
  if (!_targetPosition) return;
  const Vector3 up = _up ? _up->Up() : Math::UP;
  Follow(up);
  Turn(up);
  LimitPitch();
}

void SimpleCamera::OnDrawGizmos() {
  if (!_targetPosition) return;
  Gizmos::SetColor(Colors::YELLOW);
  Gizmos::DrawLine(_targetPosition->Position(), _desiredPos);
  Gizmos::SetColor(Colors::RED);
  Gizmos::DrawLine(Owner().Position(), Owner().Position() + _thisToDesiredPos);
}

void SimpleCamera::Follow(Vector3 up) {
  const Vector3 target = _targetPosition->Position();
  const Vector3 forward = Math::Normalized(_targetLookAt ? _targetLookAt->Position() - target : _defaultForward);
  // The columns are right, up and forward, so the offset is counted along these and not along the
  // world's axes.
  const glm::mat3 axes(Math::Normalized(glm::cross(up, forward)), up, forward);

  Vector3 position = Owner().Position();
  _desiredPos = target + axes * _offsetPosition;
  _thisToDesiredPos = _desiredPos - position;
  for (int i = 0; i < 3; ++i) {
    _alignedOffsetFromDesiredPos[i] = glm::dot(_thisToDesiredPos, axes[i]);
    // Each axis has its own pace. The distances come from the gap measured before the loop, so one
    // step does not alter the next.
    position += axes[i] * _alignedOffsetFromDesiredPos[i] * ShareCoveredThisFrame(_positionEaseTime[i]);
  }
  Owner().SetPosition(position);
}

void SimpleCamera::Turn(Vector3 up) {
  _lookAtPos = _targetLookAt ? _targetLookAt->Position() + _targetLookAt->TransformDirection(_offsetLookAt)
                             : Owner().Position() + _defaultForward;
  const Quaternion wanted = Math::LookRotation(_lookAtPos - Owner().Position(), up);
  Owner().SetRotation(Math::Slerp(Owner().Rotation(), wanted, ShareCoveredThisFrame(_rotationEaseTime)));
}

void SimpleCamera::LimitPitch() {
  const Vector3 angles = Owner().EulerAngles();
  // Brings the angle around zero: 350 becomes -10, which a limit of 5 upward then turns into -5.
  const float pitch = Math::DeltaAngle(0, angles.x);  // positive when looking down
  const float limited = Math::Clamp(pitch, -_maxLookUpAngle, _maxLookDownAngle);
  if (limited != pitch) Owner().SetEulerAngles({limited, angles.y, angles.z});
}
