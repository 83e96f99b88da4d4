/*
 * Keeps one position of the phase in use and passes ring progress on to it. Init has to come
 * first, since it stores the ring and has each position work out its centre.
 */
#include "story/camera/camera_phase.h"

#include "platform/base/error.h"
#include "platform/text/format.h"
#include "story/camera/camera_orbital_ring.h"

void CameraPhase::Init(CameraOrbitalRing& ring) {
  _ring = ring;
  for (CameraPhasePosition& position : _cameraPositions) position.ResetCenterPoint(ring);
}

const CameraPhasePosition& CameraPhase::GetCameraPosition(int index) const {
  if (index < 0 || index >= std::ssize(_cameraPositions)) {
    throw Error(Format("{} has no camera position {}", _phase, index));
  }
  return _cameraPositions[index];
}

const CameraPhasePosition& CameraPhase::_pCurrentPosition() const {
  // With three positions, an index of 5 becomes 2. The size is cast before the subtraction, so an
  // empty list gives an upper end of -1, not a huge unsigned number, and GetCameraPosition raises
  // its Error.
  return GetCameraPosition(Math::Clamp(_currentCameraIndex, 0, static_cast<int>(_cameraPositions.size()) - 1));
}

CameraPhasePosition::Approach CameraPhase::GetCameraPositionByRingProgress(float progress) const {
  return _pCurrentPosition().ApproachAt(*_ring, progress);
}

void CameraPhase::DrawGizmos() const {
  for (const CameraPhasePosition& position : _cameraPositions) position.DrawGizmos(*_ring);
}
