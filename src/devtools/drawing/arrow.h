#pragma once

#include "platform/scene/component.h"

// A gizmo that shows which way its object faces.
class Arrow : public Component {
 public:
  enum class ColorName { Blue, Black, Green, Cyan, White, Red, Yellow, Magenta, Grey };
  VELTO_NESTED_ENUM(ColorName, Blue, Black, Green, Cyan, White, Red, Yellow, Magenta, Grey)

  ColorName arrowColor = ColorName::Cyan;
  float arrowLength = 2;

 protected:
  void OnDrawGizmos() override;

  VELTO_REFLECT(Arrow, Component, arrowColor, arrowLength)
};
