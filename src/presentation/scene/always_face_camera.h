#pragma once

#include "platform/scene/component.h"

class Camera;

// Makes its object a billboard: parallel to a camera's picture, with its forward axis towards the viewer, and upright.
class AlwaysFaceCamera : public Component {
 protected:
  void OnFirstFrame() override;
  void LateTick() override;

 private:
  Handle<Camera> _camera;  // the scene's first, unless set

  VELTO_REFLECT(AlwaysFaceCamera, Component, _camera)
};
