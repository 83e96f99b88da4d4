/*
 * Tests a box, in the picture's own units, against two strips at the top corners and one at the
 * middle of the bottom, each scaled from widget units by _perUnit.
 */
#include "story/camera/overlay_covers.h"

bool OverlayCovers::IsClear(Vector2 least, Vector2 most) const {
  const bool isByAButton = most.y > _middle.y + _half.y - ButtonsDepth() && IsAcrossACorner(least.x, most.x);
  const bool isOnTheDots = least.y < _middle.y - _half.y + DotsHeight() && IsAcrossTheDots(least.x, most.x);
  return !isByAButton && !isOnTheDots;
}

bool OverlayCovers::IsAcrossACorner(float least, float most) const {
  const float left = _middle.x - _half.x, right = _middle.x + _half.x, corner = CORNER_UNITS * _perUnit.x;
  return (least < left + corner && most > left) || (least < right && most > right - corner);
}

bool OverlayCovers::IsAcrossTheDots(float least, float most) const {
  // Half the width to each side of the middle: at 0.01 to a unit, 300 units reach 1.5 either way.
  const float dots = DOTS_UNITS / 2 * _perUnit.x;
  return least < _middle.x + dots && most > _middle.x - dots;
}
