#pragma once

#include "platform/geometry/random.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

// Spins its object about its z axis from a random start. It runs on real time, and so goes on in a pause.
class SimpleRotateZ : public Component {
 public:
  float rotationsPerMinute = 10;  // read on the first frame only
  float rotationsPerSecond = 0;

 protected:
  void OnFirstFrame() override {
    rotationsPerSecond = rotationsPerMinute / 60;
    Owner().SetEulerAngles({0, 0, Random::Float(0, 360)});
  }
  void Tick() override { Owner().Rotate({0, 0, rotationsPerSecond * 360 * Time::RealDelta()}); }

  VELTO_REFLECT(SimpleRotateZ, Component, rotationsPerMinute)
};
