#pragma once

#include <cstdint>

#include "platform/geometry/vector.h"

// The run's one random generator: a fixed seed gives a fixed game. Reversed bounds are allowed.
namespace Random {

void Seed(uint64_t seed);

// Excludes `to`; equal bounds give that bound.
int Int(int from, int to);
// Includes both ends.
float Float(float from = 0, float to = 1);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace Random
