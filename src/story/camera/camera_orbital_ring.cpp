/*
 * Turns progress into points by swinging one shared arm, and points back into progress by their
 * angle round the centre. Asking for a point therefore moves scene objects.
 */
#include "story/camera/camera_orbital_ring.h"

#include "core/util/number_utils.h"
#include "devtools/drawing/gizmos_plus.h"
#include "platform/render/gizmos.h"

// Only the yaw changes, so 0.25 turns the anchor to 90 degrees. ResetArmPosition must have set the
// arm out at the radius before.
Vector3 CameraOrbitalRing::GetPointOnRing(float progress) {
  Vector3 angles = _armAnchor->LocalEulerAngles();
  angles.y = Utils::Wrap(progress, 0.0f, 1.0f) * 360;
  _armAnchor->SetLocalEulerAngles(angles);
  return _arm->Position();
}

float CameraOrbitalRing::GetClosestProgressOnRing(Vector3 position) const {
  // The angle has no sign, so the side in x picks the half: straight out along +X, 90 / 360 gives
  // 0.5 + 0.25 = 0.75.
  const float fromBack = Math::Angle(Math::FORWARD, DirectionTo(position)) / 360;
  return position.x > _center.x ? 0.5f + fromBack : 0.5f - fromBack;
}

void CameraOrbitalRing::ResetArmPosition() {
  _armAnchor->SetPosition(_center);
  _arm->SetLocalPosition({0, 0, -_radius});
}

Vector3 CameraOrbitalRing::DirectionTo(Vector3 position) const {
  return Math::Normalized(Vector3(position.x - _center.x, 0, position.z - _center.z));
}

void CameraOrbitalRing::OnDrawGizmos() {
  constexpr float HUB_RADIUS = 0.25f;
  constexpr int SEGMENTS = 60;
  if (!_doShowGizmos) return;
  Gizmos::DrawSphere(_center, HUB_RADIUS);
  GizmosPlus::drawCircle(_center, _radius, SEGMENTS);
}
