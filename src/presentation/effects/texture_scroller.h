#pragma once

#include "platform/geometry/vector.h"
#include "platform/scene/component.h"

// Slides the main texture of the renderer beside it along with game time, on a material of that renderer's own.
class TextureScroller : public Component {
 public:
  Vector2 scrollSpeed;  // texture widths and heights per second

 protected:
  void Tick() override;

  VELTO_REFLECT(TextureScroller, Component, scrollSpeed)
};
