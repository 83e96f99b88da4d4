/*
 * Fits the user interface to the window and draws it. The size of the display gives the pixels per
 * unit, from which the camera's view and each widget's map to the screen follow. While enabled, it
 * draws from its camera's draw event, taking the widgets that WidgetStack gathers in order.
 */
#include "platform/ui/widget_root.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/ui/painter.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_stack.h"

float WidgetRoot::PixelsPerUnit() {
  const Vector2 ratio = Display::Size() / LEAST_SIZE;
  // A display of 1920 by 1080 gives ratios of 2 and 1.5, so a unit is 1.5 pixels and the screen
  // 1280 by 720 units. The smaller ratio keeps LEAST_SIZE in view.
  return std::min(ratio.x, ratio.y);
}

Vector2 WidgetRoot::ScreenSize() { return Display::Size() / PixelsPerUnit(); }

ScreenMap WidgetRoot::ScreenMapOf(const Matrix4& localToWorld) const {
  const Matrix4 toPixels = Owner().WorldToLocal() * localToWorld * PixelsPerUnit();
  // Column 3 is the object's origin, and columns 0 and 1 are its axes, all in pixels from the
  // middle of the display.
  return {Display::Area().Center() + Vector2(toPixels[3]), toPixels[0], toPixels[1]};
}

Vector3 WidgetRoot::ToWorldMovement(Vector2 pixels) const {
  return Owner().TransformVector({pixels / PixelsPerUnit(), 0});
}

void WidgetRoot::OnEnabled() {
  ListedComponent::OnEnabled();
  // Must precede FitCamera, which reads the world scale.
  Owner().SetLocalScale(Vector3(WORLD_PER_UNIT));
  if (_camera) _camera->OnDraw().Add(this, &WidgetRoot::Draw);
  FitCamera();
}

void WidgetRoot::OnDisabled() {
  ListedComponent::OnDisabled();
  if (_camera) _camera->OnDraw().RemoveAll(this);
}

void WidgetRoot::FitCamera() {
  if (!_camera) return;
  _camera->SetOrthographic(true);
  // The orthographic size is half the height: 720 / 2 units at a world scale of 2 / 720 make 1.
  _camera->SetOrthographicSize(ScreenSize().y / 2 * Owner().WorldScale().y);
  _camera->SetClipRange(0, 2 * CAMERA_DISTANCE);
  _camera->Owner().SetPose(Owner().Position() - Owner().Forward() * CAMERA_DISTANCE, Owner().Rotation());
}

void WidgetRoot::Draw(DrawList& list) {
  // Before the camera's other transparent things, so that effects play over the widgets.
  Painter painter(list, {.order = -1, .isDepthTested = false});
  for (const auto& [widget, look, order] : WidgetStack::Current().Gather()) {
    // The stack holds the widgets of every running root, and each root draws its own.
    if (look.root != this) continue;
    painter.toWorld = look.dip * widget->Owner().LocalToWorld();
    painter.toScreen = ScreenMapOf(painter.toWorld);
    if (painter.toScreen.IsFlat()) continue;
    // The widget's alpha is already in look.tint, so it is left out here, or it would count twice.
    painter.color = look.tint * widget->Tint().WithAlpha(1);
    painter.clip = look.clip ? std::optional(painter.toScreen.ToLocal(*look.clip)) : std::nullopt;
    widget->Paint(painter);
  }
}
