#pragma once

#include "platform/base/event.h"
#include "platform/geometry/color.h"
#include "platform/render/frustum.h"
#include "platform/render/listed_component.h"

class DrawList;

// Draws the layers of its culling mask, looking along its object's forward axis; the object's scale is ignored.
// Running cameras draw in order of depth, lowest first. The projections also work on a disabled one.
class Camera : public ListedComponent<Camera> {
 public:
  static constexpr std::string_view MAIN_TAG = "MainCamera";

  // SKY falls back on the background colour when the environment has no sky box, or the camera is orthographic.
  enum class ClearMode { SKY, COLOR, DEPTH_ONLY, NOTHING };
  VELTO_NESTED_ENUM(ClearMode, SKY, COLOR, DEPTH_ONLY, NOTHING)

  // The first running camera whose object has the MAIN_TAG.
  static Handle<Camera> Main();

  // Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // Moves the picture off the axis of view without turning the camera, in halves of the picture's width and height: a
  // shift of (1, 0) puts the axis at the left edge. Lines that are upright in the world stay upright in the picture.
  Vector2 LensShift() const { return _lensShift; }
  void SetLensShift(Vector2 shift) { _lensShift = shift; }
  bool IsOrthographic() const { return _isOrthographic; }
  void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
  // Half the height that an orthographic camera sees.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  // An orthographic camera's near distance may be negative.
  float NearClip() const { return _nearClip; }
  float FarClip() const { return _farClip; }
  void SetClipRange(float nearClip, float farClip);

  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  ClearMode GetClearMode() const { return _clearMode; }
  void SetClearMode(ClearMode mode) { _clearMode = mode; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  // Its share of the screen, from 0 to 1.
  Rect Viewport() const { return _viewport; }
  void SetViewport(Rect viewport) { _viewport = viewport; }
  Rect PixelRect() const;
  float Aspect() const;

  // Screen points are pixels, and viewport points run from 0 to 1 across the camera's picture, both from the bottom
  // left. Their z is the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // Both start on the near plane.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint({screen, 0})); }

  Matrix4 WorldToClip() const;
  Frustum ViewFrustum() const { return Frustum::Of(WorldToClip()); }

  // Just before its turn in every frame, drawn or not.
  Event<>& OnBeforeRender() { return _onBeforeRender; }
  // When it draws: for what only this camera shows, whatever its mask.
  Event<DrawList&>& OnDraw() { return _onDraw; }

 private:
  // Half the width and height of what it sees at that distance.
  Vector2 HalfSizeAt(float distance) const;

  float _fieldOfView = 60;
  Vector2 _lensShift;
  bool _isOrthographic = false;
  float _orthographicSize = 5;
  float _nearClip = 0.3f;
  float _farClip = 1000;
  float _depth = 0;
  LayerMask _cullingMask = LayerMask::All();
  ClearMode _clearMode = ClearMode::SKY;
  Color _backgroundColor{0.66f, 0.86f, 0.97f};
  Rect _viewport{0, 0, 1, 1};
  Event<> _onBeforeRender;
  Event<DrawList&> _onDraw;

  VELTO_REFLECT(Camera, Component, _fieldOfView, _isOrthographic, _orthographicSize, _nearClip, _farClip, _depth,
                _cullingMask, _clearMode, _backgroundColor, _viewport)
};
