#pragma once

#include "platform/render/listed_component.h"
#include "platform/ui/screen_map.h"

class Camera;
class DrawList;

// The top of a hierarchy of widgets, which are drawn and touched only below one. Its object is the middle of the
// screen, and is scaled so that what is below counts in units of which the screen is 720 high. It aims and sizes its
// camera; without one everything works but the drawing.
class WidgetRoot : public ListedComponent<WidgetRoot> {
 public:
  // The screen never shows less than this: a window narrower than 4:3 shows more height instead.
  static constexpr Vector2 LEAST_SIZE{960, 720};
  // The screen is two units of the world high.
  static constexpr float WORLD_PER_UNIT = 2 / LEAST_SIZE.y;

  static float PixelsPerUnit();
  static Vector2 ScreenSize();

  ScreenMap ScreenMapOf(const Matrix4& localToWorld) const;
  Vector3 ToWorldMovement(Vector2 pixels) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Tick() override { FitCamera(); }

 private:
  static constexpr float CAMERA_DISTANCE = 5;  // in the world

  void FitCamera();
  void Draw(DrawList& list);

  Handle<Camera> _camera;

  VELTO_REFLECT(WidgetRoot, Component, _camera)
};
