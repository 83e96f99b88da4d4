#pragma once

#include <span>

#include "platform/geometry/numbers.h"
#include "platform/reflect/reflect.h"

// How a value travels to a keyframe from the one before. STEP waits there until the time has come.
enum class KeyEase { LINEAR, STEP, SMOOTH, IN, OUT, OVERSHOOT, BOUNCE };
VELTO_ENUM(KeyEase, LINEAR, STEP, SMOOTH, IN, OUT, OVERSHOOT, BOUNCE)

// A value at a time. Scenes write it as [time, value] or [time, value, ease].
struct Keyframe {
  float time = 0;
  Numbers value{};
  KeyEase ease = KeyEase::LINEAR;

  VELTO_RECORD(Keyframe, time, value, ease)
};

// The keys must be in order of time, and at least one. The first and the last hold beyond the ends.
Vector4 SampleKeys(std::span<const Keyframe> keys, float time);
// For a time that is mostly near the last one asked for. `cursor` starts at 0 and remembers the place. Held, each key's
// value lasts until the next key's time, whatever its ease, as a flag's does: it is on or off, and never half way.
Vector4 SampleKeys(std::span<const Keyframe> keys, float time, size_t& cursor, bool isHeld = false);
