/*
 * Blends the camera's place between the ring and a hand-placed view. ResetCenterPoint has to run
 * before ApproachAt, which measures progress against the centre stored there. The gizmos trace
 * their curves through ApproachAt too, so they show the path that the camera takes.
 */
#include "story/camera/camera_phase_position.h"

#include "math/easing.h"
#include "platform/render/gizmos.h"
#include "story/camera/camera_orbital_ring.h"

void CameraPhasePosition::ResetCenterPoint(const CameraOrbitalRing& ring) {
  if (!_cameraTransform) return;
  _closestpoint = ring.GetClostestPointOnRing(_cameraTransform->Position());
  _centerProgress = ring.GetClosestProgressOnRing(_closestpoint);
}

bool CameraPhasePosition::IsInArea(float progress) const {
  // The edges themselves are outside. Nothing wraps here: a minimum of 0.9 with a maximum of 0.1
  // would let no progress in.
  return _transitionRingDecimalMin < progress && progress < _transitionRingDecimalMax;
}

CameraPhasePosition::Approach CameraPhasePosition::ApproachAt(CameraOrbitalRing& ring, float progress) const {
  // Each side has its own width. With an area from 0.2 to 0.5 and its centre at 0.3, both 0.25 and
  // 0.4 give a ratio of 0.5.
  const float ratio = progress < _centerProgress
                          ? Math::InverseLerp(_transitionRingDecimalMin, _centerProgress, progress)
                          : 1 - Math::InverseLerp(_centerProgress, _transitionRingDecimalMax, progress);
  // Easing in keeps the camera near the ring at first: a ratio of 0.5 moves it only about 0.29 of
  // the way.
  const float easedRatio = Easing::CalculateTime(Easing::EaseType::EaseInSine, ratio, 1);
  return {Math::Lerp(ring.GetPointOnRing(progress), _cameraTransform->Position(), easedRatio), ratio, easedRatio};
}

void CameraPhasePosition::DrawGizmos(CameraOrbitalRing& ring) const {
  if (!_doShowGizmos || !_cameraTransform) return;
  const Vector3 view = _cameraTransform->Position();
  Gizmos::SetColor(Colors::WHITE);
  Gizmos::DrawLine(view, ring._pCenter());
  Gizmos::SetColor(Colors::GREEN);
  Gizmos::DrawLine(view, _closestpoint);

  for (const float edge : {_transitionRingDecimalMin, _transitionRingDecimalMax}) {
    Vector3 point = ring.GetPointOnRing(edge);
    Gizmos::SetColor(Colors::RED);
    Gizmos::DrawLine(view, point);
    Gizmos::SetColor(Colors::YELLOW);
    for (int segment = 1; segment <= GIZMO_CURVE_SEGMENTS; ++segment) {
      const float progress = Math::Lerp(edge, _centerProgress, static_cast<float>(segment) / GIZMO_CURVE_SEGMENTS);
      const Vector3 next = ApproachAt(ring, progress).position;
      // The exchange returns the old point while storing the new one, so each segment starts where
      // the last ended.
      Gizmos::DrawLine(std::exchange(point, next), next);
    }
  }
}
