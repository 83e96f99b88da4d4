#pragma once

#include "platform/geometry/random.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

// Spins its object about its y axis on game time, from a random start.
class SimpleRotate : public Component {
 public:
  float rotationsPerMinute = 10;

 protected:
  void OnFirstFrame() override { Owner().SetEulerAngles({0, Random::Float(0, 360), 0}); }
  void Tick() override { Owner().Rotate({0, rotationsPerMinute / 60 * 360 * Time::Delta(), 0}); }

  VELTO_REFLECT(SimpleRotate, Component, rotationsPerMinute)
};
