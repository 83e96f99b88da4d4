/*
 * Keeps a widget's colour and alpha consistent, and tests its rectangle against screen points
 * through the map of the root above it.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget_root.h"

void Widget::SetTint(Color color) {
  // Alpha() multiplies both alphas, so one of them has to be 1. Otherwise a tint with an alpha of
  // 0.5 would read back as 0.25.
  _color = color.WithAlpha(1);
  _alpha = color.a;
}

bool Widget::TakesTouches() const {
  return _blocksTouches || std::ranges::any_of(Owner().Components(), [](const auto& component) {
           return component->IsRunning() &&
                  (dynamic_cast<IPointerHandler*>(component.get()) || dynamic_cast<IDragHandler*>(component.get()));
         });
}

Rect Widget::ScreenRect() const {
  const Handle<WidgetRoot> root = Owner().GetComponentInParents<WidgetRoot>();
  return root ? root->ScreenMapOf(Owner().LocalToWorld()).ToScreen(LocalRect()) : Rect();
}

bool Widget::Covers(Vector2 screenPoint, float margin) const {
  const Handle<WidgetRoot> root = Owner().GetComponentInParents<WidgetRoot>();
  if (!root) return false;
  const ScreenMap map = root->ScreenMapOf(Owner().LocalToWorld());
  // The flat test must come first, since ToLocal would divide by nearly zero. At 2 pixels per
  // unit, a margin of 10 pixels grows the rectangle by 5 units.
  return !map.IsFlat() && LocalRect().Grown(margin / map.PixelsPerUnit()).Contains(map.ToLocal(screenPoint));
}
