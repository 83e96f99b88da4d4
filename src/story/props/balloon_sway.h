#pragma once

#include "platform/scene/component.h"

// Rocks its object gently about all three axes, out of step with every other.
class BalloonSway : public Component {
 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  float _range = 0;   // degrees
  float _speedX = 0;  // cycles per second
  float _speedY = 0;
  float _speedZ = 0;

  float _phaseX = 0;
  float _phaseY = 0;
  float _phaseZ = 0;

  VELTO_REFLECT(BalloonSway, Component, _range, _speedX, _speedY, _speedZ)
};
