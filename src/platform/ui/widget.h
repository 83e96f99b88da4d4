#pragma once

#include "platform/font/alignment.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"

class Painter;
class WidgetRoot;

// A rectangle of the user interface, in the units of the WidgetRoot above it. By itself it draws nothing, and serves as
// a container or an area to touch. Its alpha passes down to the widgets below it; its tint does not.
class Widget : public Component {
 public:
  // Includes the alpha.
  Color Tint() const { return _color.WithAlpha(Alpha()); }
  void SetTint(Color color);
  float Alpha() const { return Math::Clamp01(_color.a * _alpha); }
  void SetAlpha(float alpha) { SetTint(_color.WithAlpha(alpha)); }

  virtual Vector2 Size() const { return _size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // A side of 0 follows the picture or the text.
  void SetSize(Vector2 size) { _size = size; }
  void SetWidth(float width) { _size.x = width; }
  void SetHeight(float height) { _size.y = height; }
  Alignment Pivot() const { return _pivot; }
  Rect LocalRect() const { return RectAround(_pivot, Size()); }

  // Within a panel, greater depths lie on top, and equal ones in the order of the hierarchy.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  // It blocks them, or a handler on its object is running.
  bool TakesTouches() const;
  void SetBlocksTouches(bool blocksTouches) { _blocksTouches = blocksTouches; }

  // The pixels that it spans, visible or not. Empty when no WidgetRoot is above it.
  Rect ScreenRect() const;
  // Whether the screen point lies on it, or within that many pixels of it.
  bool Covers(Vector2 screenPoint, float margin = 0) const;

  // In its own space.
  virtual void Paint(Painter& /*painter*/) const {}

 protected:
  Vector2 GivenSize() const { return _size; }

 private:
  Vector2 _size;
  Alignment _pivot = Alignment::CENTER;
  Color _color = Colors::WHITE;
  float _alpha = 1;  // apart from the colour, so that scenes and animations can set either alone
  int _depth = 0;
  bool _blocksTouches = false;

  VELTO_REFLECT(Widget, Component, _size, _pivot, _color, _alpha, _depth, _blocksTouches)
};
