#pragma once

#include "platform/geometry/vector.h"

// Where the in-game overlay's corner buttons and phase dots lie over the castle camera's picture, which fills the
// screen, and what of the picture is clear of them. It takes the picture in any units, the camera's tangents or shares
// of the window, and is made anew for each picture, as a window's shape or the framing changes. The CameraFraming keeps
// what it frames clear of them by it, and NarrowWindowScenery shows only what it finds clear.
class OverlayCovers {
 public:
  // Where they lie, in the units of the widgets: above, for the buttons, and below, for the dots.
  static constexpr float TOP_UNITS = 150;
  static constexpr float BOTTOM_UNITS = 80;
  static constexpr float CORNER_UNITS = 150;  // wide, at each side of the top
  static constexpr float DOTS_UNITS = 300;    // wide, in the middle of the bottom

  // Over a picture of that middle and half size, in which perUnit spans one unit of the widgets across and up.
  OverlayCovers(Vector2 middle, Vector2 half, Vector2 perUnit) : _middle(middle), _half(half), _perUnit(perUnit) {}

  // Whether the box from least to most lies clear of both: below the buttons or beside their corners, and above the
  // dots or beside them. Its edges may meet theirs.
  bool IsClear(Vector2 least, Vector2 most) const;
  // Whether what lies from least to most across meets the width of a corner's buttons, where it must keep below them,
  // or of the dots, where it must keep above them.
  bool IsAcrossACorner(float least, float most) const;
  bool IsAcrossTheDots(float least, float most) const;
  // How far the buttons reach down from the top of the picture, and the dots up from its bottom.
  float ButtonsDepth() const { return TOP_UNITS * _perUnit.y; }
  float DotsHeight() const { return BOTTOM_UNITS * _perUnit.y; }

 private:
  Vector2 _middle, _half, _perUnit;
};
