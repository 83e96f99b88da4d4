#include "story/camera/narrow_window_scenery.h"

#include "platform/render/camera.h"
#include "story/camera/camera_manager.h"

void NarrowWindowScenery::Tick() {
  if (!CameraManager::_pExists()) return;
  const Handle<Camera>& camera = CameraManager::_pInstance()->_castleCamera;
  const bool isShown = camera && CameraFraming::IsNarrow(*camera);
  for (const Handle<SceneObject>& object : _objects) {
    if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
  }
}
