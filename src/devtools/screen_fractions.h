#pragma once

#include "platform/engine/application.h"

// An area given in fractions of the screen, in pixels. Ask whenever it is needed, since the window can be resized.
inline Rect DecimaltoScreenRect(const Rect& fractions) {
  const Vector2 size = Display::Size();
  return {fractions.x * size.x, fractions.y * size.y, fractions.width * size.x, fractions.height * size.y};
}
