/*
 * Places an object in an area taken from its parent, and sizes its Widget to that area if asked.
 * ParentArea first applies the parent's own Anchor, so a chain of them settles from the top down
 * within one frame.
 */
#include "platform/ui/anchor.h"

#include "platform/ui/widget.h"
#include "platform/ui/widget_root.h"

void Anchor::Apply() {
  const Rect area = ParentArea();
  // _appliedArea starts empty, so the first call goes through. A new parent counts as a change
  // even if its area is equal.
  if (area == _appliedArea && Owner().Parent() == _appliedParent) return;
  _appliedArea = area;
  _appliedParent = Owner().Parent();
  Owner().SetLocalPosition({PointOn(area, _side) + _offset, Owner().LocalPosition().z});

  const Handle<Widget> widget = GetComponent<Widget>();
  if (!widget) return;
  // The margin is left at both ends: an area 800 wide with a margin of 20 leaves 760.
  const Vector2 room = area.Size() - 2.0f * _margin;
  if (_stretch == Stretch::WIDTH || _stretch == Stretch::BOTH) widget->SetWidth(room.x);
  if (_stretch == Stretch::HEIGHT || _stretch == Stretch::BOTH) widget->SetHeight(room.y);
}

Rect Anchor::ParentArea() const {
  const Handle<SceneObject> parent = Owner().Parent();
  if (const Handle<Widget> container = parent ? parent->GetComponent<Widget>() : nullptr) {
    // Its turn in this frame may not have come yet.
    if (const auto above = parent->GetComponent<Anchor>(); above && above->IsRunning()) above->Apply();
    if (container->Size() != Vector2()) return container->LocalRect();
  }
  return RectAround(Alignment::CENTER, WidgetRoot::ScreenSize());
}
