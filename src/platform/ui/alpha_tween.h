#pragma once

#include "platform/ui/tween.h"

// Fades the Widget on its object, or else the Panel.
class AlphaTween : public Tween {
 protected:
  void Apply(float blend) override;

 private:
  float _from = 0;
  float _to = 1;

  VELTO_REFLECT(AlphaTween, Tween, _from, _to)
};
