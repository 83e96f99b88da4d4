#pragma once

#include "platform/scene/component.h"

// Groups the widgets below it, usually those of one screen, to order and fade them together.
class Panel : public Component {
 public:
  // Everything in a panel of greater depth lies on top. Widgets outside any panel count as 0.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  float Alpha() const { return Math::Clamp01(_alpha); }
  void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  int _depth = 0;
  float _alpha = 1;

  VELTO_REFLECT(Panel, Component, _depth, _alpha)
};
