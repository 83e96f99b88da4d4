#pragma once

#include "platform/ui/tween.h"

// Slides its object between two local positions.
class PositionTween : public Tween {
 protected:
  void Apply(float blend) override { Owner().SetLocalPosition(Math::Lerp(_from, _to, blend)); }

 private:
  Vector3 _from;
  Vector3 _to;

  VELTO_REFLECT(PositionTween, Tween, _from, _to)
};
