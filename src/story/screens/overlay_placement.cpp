/*
 * Places widgets by screen position: one function projects a castle point through two cameras, the
 * other shifts a widget back inside the screen.
 */
#include "story/screens/overlay_placement.h"

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "story/camera/camera_manager.h"

void PlaceOverCastlePoint(SceneObject& object, Vector3 point) {
  UI::PlaceOver(object, point, *CameraManager::_pInstance()->_castleCamera,
                *Facades<ScreenFacade>::Instance()->_uiCamera);
}

void KeepOnScreen(SceneObject& object, const Rect& area, float margin) {
  const Rect inside = Display::Area().Grown(-margin);
  // On each axis, with inside from 10 to 90, an area from 4 to 30 gives 6 - 0, and one from 70 to
  // 95 gives 0 - 5.
  const Vector2 past = glm::max(inside.Min() - area.Min(), 0.0f) - glm::max(area.Max() - inside.Max(), 0.0f);
  if (past == Vector2()) return;
  const Camera& camera = *Facades<ScreenFacade>::Instance()->_uiCamera;
  const Vector3 pixel = camera.WorldToScreenPoint(object.Position());
  object.SetPosition(camera.ScreenToWorldPoint({Vector2(pixel) + past, pixel.z}));
}
