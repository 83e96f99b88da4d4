#include "core/util/view_extensions.h"

#include "core/util/geometry_extensions.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"

namespace Extensions {

bool IsPointInFrustrum(const Camera& targ, Vector3 point, float normBorder) {
  const Vector3 v = targ.WorldToViewportPoint(point);
  const auto isInside = [=](float share) { return normBorder < share && share < 1 - normBorder; };
  return v.z > 0 && isInside(v.x) && isInside(v.y);
}

bool IsInView(const Camera& targ, Vector3 worldPoint, float normPadding) {
  return IsPointInFrustrum(targ, worldPoint, -normPadding);
}

bool IsOnScreen(Vector3 worldPos, Handle<Camera> camera) {
  if (!camera) return false;
  const Vector3 point = camera->WorldToScreenPoint(worldPos);
  const Vector2 size = Display::Size();
  return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

bool AreBoundsInView(const Camera& targ, const Bounds& bounds) { return targ.ViewFrustum().Overlaps(bounds); }

Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds) {
  Bounds onScreen{cam.WorldToScreenPoint(bounds.center), Math::ZERO};
  ForEachCorner(bounds, [&](Vector3 corner) { onScreen.Include(cam.WorldToScreenPoint(corner)); });
  return onScreen;
}

Rect GetScreenSpaceRect(const Widget& rt, bool) { return rt.ScreenRect(); }

}  // namespace Extensions
