/*
 * Answers what lies under a pointer, places objects of one camera over points of another, and
 * delivers the named calls of a scene to their handlers.
 */
#include "platform/ui/ui.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_stack.h"

namespace UI {

Handle<Widget> WidgetAt(Vector2 screenPoint) { return WidgetStack::Current().TopmostAt(screenPoint); }

Handle<Widget> HoveredWidget() { return PointerRouter::Current().Hovered(); }

void PlaceOver(SceneObject& object, Vector3 worldPoint, const Camera& worldCamera, const Camera& uiCamera) {
  const Vector2 pixel = worldCamera.WorldToScreenPoint(worldPoint);
  // The pixel comes from the world camera, but the depth from the object's own place before the UI
  // camera.
  object.SetPosition(uiCamera.ScreenToWorldPoint({pixel, uiCamera.WorldToScreenPoint(object.Position()).z}));
}

void CallHandler(Component& sender, std::string_view handler) {
  if (handler.empty()) return;
  // "../Door:Open" splits into the path "../Door" and the method "Open". Without a colon the whole
  // text is the method.
  const size_t colon = handler.rfind(':');
  const bool hasPath = colon != handler.npos;
  const std::string_view method = hasPath ? handler.substr(colon + 1) : handler;
  const Handle<Widget> widget = sender.GetComponent<Widget>();

  Handle<SceneObject> receiver = hasPath ? sender.Owner().Find(handler.substr(0, colon)) : sender.Owner();
  // A path names one receiver, so the loop ends after it. Otherwise the search climbs until an
  // object accepts the message.
  for (; receiver; receiver = hasPath ? nullptr : receiver->Parent()) {
    if (receiver->SendMessage(method, widget ? *widget : sender)) return;
  }
  Log::Error(Format("{} finds no handler \"{}\"", sender.Owner().Path(), handler), &sender);
}

}  // namespace UI
