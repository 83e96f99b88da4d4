#pragma once

#include "platform/scene/component.h"

class Camera;
class Light;

// Keeps a light on the layers that a camera shows. It looks just before the camera on its own object draws.
class LightCameraLayerMatcher : public Component {
 protected:
  void OnFirstFrame() override;

 private:
  void MatchLayers();

  Handle<Camera> _cameraToMatch;
  Handle<Light> _lightToApplyTo;

  LayerMask _lastMask;

  VELTO_REFLECT(LightCameraLayerMatcher, Component, _cameraToMatch, _lightToApplyTo)
};
