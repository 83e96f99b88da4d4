/*
 * Feeds ranges and directions from one generator through Bits; a range without an upper end draws
 * nothing.
 */
#include "platform/particles/particle_random.h"

#include <random>

#include "platform/base/run_local.h"

namespace ParticleRandom {
namespace {

RunLocal<std::mt19937> generator;

}  // namespace

uint32_t Bits() { return (*generator)(); }

float Float(float from, float to) { return Math::Lerp(from, to, static_cast<float>(Bits()) / 0x1p32f); }

float In(const ParticleRange& range) { return range.to ? Float(range.from, *range.to) : range.from; }

Vector3 Direction(float widestAngle) {
  // Equal slices of height cover equal areas of a sphere, so an even height spreads directions
  // evenly.
  const float height = Float(std::cos(widestAngle * Math::DEG_TO_RAD), 1);
  const float turn = Float(0, 2 * Math::PI);
  const float width = std::sqrt(std::max(0.0f, 1 - height * height));
  return {width * std::cos(turn), height, width * std::sin(turn)};
}

}  // namespace ParticleRandom
