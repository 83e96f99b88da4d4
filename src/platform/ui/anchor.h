#pragma once

#include <optional>

#include "platform/font/alignment.h"
#include "platform/scene/component.h"

// Keeps its object at a side or corner of the parent's Widget or, when the parent has none with a size, of a screen
// centred on the parent. It can also stretch the Widget on its own object. It moves the object only when that area
// changes, so tweens can move it in between.
class Anchor : public Component {
 public:
  enum class Stretch { NONE, WIDTH, HEIGHT, BOTH };
  VELTO_NESTED_ENUM(Stretch, NONE, WIDTH, HEIGHT, BOTH)

 protected:
  void OnEnabled() override { Apply(); }
  void LateTick() override { Apply(); }

 private:
  void Apply();
  Rect ParentArea() const;

  Alignment _side = Alignment::CENTER;
  Vector2 _offset;
  Stretch _stretch = Stretch::NONE;
  Vector2 _margin;  // left free at each end of a stretched side

  std::optional<Rect> _appliedArea;
  Handle<SceneObject> _appliedParent;

  VELTO_REFLECT(Anchor, Component, _side, _offset, _stretch, _margin)
};
