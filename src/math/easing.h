#pragma once

#include <cstdint>

#include "platform/geometry/color.h"
#include "platform/reflect/enums.h"

// Moves a value from a start to an end along a named curve. Time and duration share any unit, and the duration must be
// above 0. Time is not clamped, and floats and vectors follow the back and elastic curves beyond their ends.
namespace Easing {

// clang-format off
enum class EaseType : int32_t {
  Linear,
  EaseIn, EaseOut, EaseInOut,  // quadratic
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCircle, EaseOutCircle, EaseInOutCircle,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce
};
VELTO_ENUM(EaseType,
  Linear,
  EaseIn, EaseOut, EaseInOut,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCircle, EaseOutCircle, EaseInOutCircle,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce)
// clang-format on

// The envelope of a wave.
enum class FadeType : int32_t { None, In, Out, InOut };
VELTO_ENUM(FadeType, None, In, Out, InOut)

// The curve's factor: 0 at the start and 1 at the end. An unknown type is linear.
float CalculateTime(EaseType easing, float time, float duration);
float EaseOutBounce(float time, float duration);
float EaseInBounce(float time, float duration);

float Ease(EaseType easing, float time, float duration, float start, float end);
// A colour never overshoots.
Color Ease(EaseType easing, float time, float duration, Color start, Color end);

template <int N>
Math::Vector<N> Ease(EaseType easing, float time, float duration, Math::Vector<N> start, Math::Vector<N> end) {
  return start + (end - start) * CalculateTime(easing, time, duration);
}

float FadeMultiplier(FadeType fade, float time, float duration);
// Turns a wave's time and duration into those of one half-cycle. The envelope scales the time, not the height.
void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade);

// Rises from `start` to `max` and falls back, `cycles` times over the duration.
template <class T>
auto Wave(EaseType easing, float time, float duration, T start, T max, int cycles, FadeType fade = FadeType::None) {
  WaveTransformTime(time, duration, cycles, fade);
  return Ease(easing, time, duration, start, max);
}

}  // namespace Easing
