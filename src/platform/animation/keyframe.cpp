/*
 * Finds the two keys around a time and blends their values by the ease of the later one. The
 * cursor spares a search from the first key when time moves forward in small steps.
 */
#include "platform/animation/keyframe.h"

namespace {

float Eased(KeyEase ease, float t) {
  constexpr float OVERSHOOT_PULL = 1.7f;  // goes a tenth too far
  constexpr float BOUNCES = 2.5f;
  const float rest = 1 - t;
  switch (ease) {
    case KeyEase::LINEAR: return t;
    case KeyEase::STEP: return 0;
    case KeyEase::SMOOTH: return t * t * (3 - 2 * t);
    case KeyEase::IN: return t * t;
    case KeyEase::OUT: return 1 - rest * rest;
    // Starts at 0 and ends at 1, passing it on the way: at t = 0.5 it gives 1 + 0.25 * (0.85 -
    // 0.5) = 1.0875.
    case KeyEase::OVERSHOOT: return 1 + rest * rest * (OVERSHOOT_PULL * t - rest);
    case KeyEase::BOUNCE: return 1 - rest * std::abs(std::cos(t * t * BOUNCES * Math::PI)) * (1 - t * t / 2);
  }
  return t;
}

}  // namespace

Vector4 SampleKeys(std::span<const Keyframe> keys, float time) {
  size_t cursor = 0;
  return SampleKeys(keys, time, cursor);
}

Vector4 SampleKeys(std::span<const Keyframe> keys, float time, size_t& cursor, bool isHeld) {
  if (time < keys[cursor].time) cursor = 0;
  while (cursor + 1 < keys.size() && keys[cursor + 1].time <= time) ++cursor;

  const Keyframe& from = keys[cursor];
  if (isHeld || cursor + 1 == keys.size() || time <= from.time) return from.value.values;
  const Keyframe& to = keys[cursor + 1];
  // The cursor has passed every key at or before this time, so the next key is later than this one
  // and the divisor is above 0, even where keys share a time.
  const float share = Eased(to.ease, (time - from.time) / (to.time - from.time));
  return from.value.values + (to.value.values - from.value.values) * share;
}
