#pragma once

#include <vector>

#include "story/camera/camera_phase_position.h"
#include "story/phases/phase.h"

// The camera positions of one phase of the story, of which one at a time is in use. The CameraManager owns it.
class CameraPhase {
 public:
  void Init(CameraOrbitalRing& ring);

  int _pCurrentCameraIndex() const { return _currentCameraIndex; }
  void SetCameraPosition(int index) { _currentCameraIndex = index; }
  // Raises an Error when there is none of that index.
  const CameraPhasePosition& GetCameraPosition(int index) const;
  // An index outside the list counts as its nearer end.
  const CameraPhasePosition& _pCurrentPosition() const;
  float _pCenterProgress() const { return _pCurrentPosition().CenterProgress(); }

  CameraPhasePosition::Approach GetCameraPositionByRingProgress(float progress) const;
  void DrawGizmos() const;

  Phase _phase = Phase::ANY;

 private:
  std::vector<CameraPhasePosition> _cameraPositions;

  Handle<CameraOrbitalRing> _ring;
  int _currentCameraIndex = 0;

  VELTO_RECORD(CameraPhase, _phase, _cameraPositions)
};
