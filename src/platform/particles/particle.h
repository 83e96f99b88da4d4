#pragma once

#include <cstdint>

#include "platform/geometry/color.h"

// One square picture that faces the camera. Its position and velocity are in the space that its system simulates in.
struct Particle {
  // From 0 at birth to 1.
  float Age() const { return 1 - remainingLifetime / startLifetime; }

  Vector3 position{};
  Vector3 velocity{};
  float size = 1;
  float rotation = 0;                    // degrees
  float angularVelocity = 0;             // degrees per second
  Vector3 rotationAxis = Math::FORWARD;  // as the camera sees it
  float startLifetime = 1;
  float remainingLifetime = 1;
  Color color = Colors::WHITE;
  uint32_t randomSeed = 0;  // sets where in its sway it starts
};
