#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry/vector.h"
#include "platform/reflect/reflect.h"

// Scenes write it as one number, or as the two between which each particle draws its own.
struct ParticleRange {
  float from = 0;
  std::optional<float> to{};

  VELTO_RECORD(ParticleRange, from, to)
};

// Chance for particles, apart from Random, so that no effect changes what happens in the game.
namespace ParticleRandom {

uint32_t Bits();
float Float(float from = 0, float to = 1);
float In(const ParticleRange& range);
// Spread evenly, up to that many degrees from +Y.
Vector3 Direction(float widestAngle = 180);

}  // namespace ParticleRandom
