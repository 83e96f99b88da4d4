/*
 * Compares the camera's mask with the last one seen and hands it to the light only when it
 * differs, starting from the light's own mask.
 */
#include "story/props/light_camera_layer_matcher.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"

void LightCameraLayerMatcher::OnFirstFrame() {
  _lastMask = _lightToApplyTo->CullingMask();
  MatchLayers();
  if (const auto camera = GetComponent<Camera>()) {
    camera->OnBeforeRender().Add(this, &LightCameraLayerMatcher::MatchLayers);
  }
}

void LightCameraLayerMatcher::MatchLayers() {
  const LayerMask mask = _cameraToMatch->CullingMask();
  // IsRunning() comes first: while it is false the remembered mask stays old, so the change is
  // still noticed later.
  if (IsRunning() && std::exchange(_lastMask, mask) != mask) _lightToApplyTo->SetCullingMask(mask);
}
