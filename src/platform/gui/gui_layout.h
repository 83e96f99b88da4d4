#pragma once

#include <string_view>

#include "platform/gui/gui.h"

// Hands out places for GUI controls, left to right in rows, each as large as its text. Make one in every OnGUI.
class GuiLayout {
 public:
  explicit GuiLayout(Vector2 topLeft = {}) : _topLeft(topLeft), _next(topLeft), _bottomRight(topLeft) {}

  bool Button(std::string_view text, Vector2 leastSize = {});
  void Label(std::string_view text, Vector2 leastSize = {});
  void Space(float width) { _next.x += width; }
  void EndRow(float spaceBelow = 0);

  // Around everything so far. Kept for the next frame, it is the content of a scroll view.
  Rect Extent() const { return Rect::FromCorners(_topLeft, _bottomRight); }

 private:
  static constexpr float GAP = 4;

  Rect Take(Vector2 size, Vector2 leastSize);

  Vector2 _topLeft;
  Vector2 _next;
  Vector2 _bottomRight;
};
