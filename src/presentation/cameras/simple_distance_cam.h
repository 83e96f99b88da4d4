#pragma once

#include "presentation/cameras/simple_target_cam_base.h"

// Keeps a distance from its target and a height above it, on whichever side it happens to be.
class SimpleDistanceCam : public SimpleTargetCamBase {
 protected:
  void OnUpdate(float dt) override {
    if (TargetObject()) {
      const Vector3 target = TargetObject()->Position();
      const Vector3 away = CameraPosition() - target;
      WantCameraPosition(target + Math::UP * _heightOffset +
                         Math::Normalized(Vector3(away.x, 0, away.z)) * _distanceXZ);
    }
    SimpleTargetCamBase::OnUpdate(dt);
  }

 private:
  float _heightOffset = 0;
  float _distanceXZ = 0;

  VELTO_REFLECT(SimpleDistanceCam, SimpleTargetCamBase, _heightOffset, _distanceXZ)
};
