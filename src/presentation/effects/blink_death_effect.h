#pragma once

#include "platform/scene/component.h"

class Renderer;

// Blinks a renderer for a while and then switches its own object off. It starts afresh whenever it is enabled, so it
// suits pooled objects.
class BlinkDeathEffect : public Component {
 public:
  float duration = 2;
  float blinkPeriod = 0.5f;
  float blinkSplit = 0.5f;  // the share of each period, at its end, for which the renderer shows

 protected:
  void OnCreated() override;
  void OnEnabled() override { _timer = 0; }
  void OnDisabled() override { Show(true); }
  void Tick() override;

 private:
  void Show(bool isShown);

  Handle<Renderer> _targetRenderer;  // the one beside it, unless set
  float _timer = 0;

  VELTO_REFLECT(BlinkDeathEffect, Component, duration, blinkPeriod, blinkSplit, _targetRenderer)
};
