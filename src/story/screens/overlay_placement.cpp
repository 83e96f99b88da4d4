#include "story/screens/overlay_placement.h"

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "story/camera/camera_manager.h"

void PlaceOverCastlePoint(SceneObject& object, Vector3 point) {
  UI::PlaceOver(object, point, *CameraManager::_pInstance()->_castleCamera,
                *Facades<ScreenFacade>::Instance()->_uiCamera);
}
