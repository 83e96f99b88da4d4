#pragma once

#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"

class CameraOrbitalRing;

// A view that was placed by hand, and the stretch of the ring over which the camera glides into it. A CameraPhase owns
// it.
class CameraPhasePosition {
 public:
  // A place on the way from the ring into the view.
  struct Approach {
    Vector3 position;
    float ratio = 0;  // 0 at the edges of the area and 1 at its centre
    float easedRatio = 0;
  };

  // The centre is the point of the ring nearest to the view.
  void ResetCenterPoint(const CameraOrbitalRing& ring);
  float CenterProgress() const { return _centerProgress; }

  bool IsInArea(float progress) const;
  Approach ApproachAt(CameraOrbitalRing& ring, float progress) const;
  void DrawGizmos(CameraOrbitalRing& ring) const;

  Handle<SceneObject> _cameraTransform;

 private:
  static constexpr int GIZMO_CURVE_SEGMENTS = 20;

  // The area must not cross a progress of 0.
  float _transitionRingDecimalMin = 0;
  float _transitionRingDecimalMax = 0;
  bool _doShowGizmos = false;

  float _centerProgress = 0;
  Vector3 _closestpoint;

  VELTO_RECORD(CameraPhasePosition, _cameraTransform, _transitionRingDecimalMin, _transitionRingDecimalMax,
               _doShowGizmos)
};
