#pragma once

#include "presentation/cameras/simple_target_cam_base.h"

// Keeps to a point in its target's own space, and so swings round as the target turns.
class SimpleOffsetCam : public SimpleTargetCamBase {
 protected:
  void OnUpdate(float dt) override {
    if (TargetObject()) WantCameraPosition(TargetObject()->TransformPoint(_offset));
    SimpleTargetCamBase::OnUpdate(dt);
  }

 private:
  Vector3 _offset;

  VELTO_REFLECT(SimpleOffsetCam, SimpleTargetCamBase, _offset)
};
