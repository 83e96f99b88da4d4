/*
 * Turns time over duration into a factor along a curve, and blends start and end by that factor.
 * CalculateTime works out the simple curves in place and hands the expo, elastic and bounce ones
 * to functions of their own. Each out curve is its in curve turned about the middle, 1 - f(1 - x),
 * and each in-out curve joins the two at half size. Waves use the same path, after
 * WaveTransformTime has folded their time into a half-cycle.
 */
#include "math/easing.h"

namespace Easing {
namespace {

using Math::Approximately;
using Math::PI;

constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;  // as a share of the duration

float Square(float x) { return x * x; }
// Needs x from -1 to 1. Beyond that the root is taken of a negative number and the result is NaN.
float Circle(float x) { return std::sqrt(1 - x * x); }
float Back(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }

// The growing and the dying exponential, which are 1 at x = 0.
float Growth(float x) { return std::exp2(10 * x); }
float Decay(float x) { return std::exp2(-10 * x); }

// -1 at x = 0.
float Swing(float x, float period) { return std::sin((x - period / 4) * 2 * PI / period); }

float Expo(EaseType easing, float time, float duration) {
  // The exponentials get near 0 without reaching it: Growth(-1) is 2^-10, about 0.001. These two
  // lines therefore pin the ends a curve would miss. EaseOutExpo starts at 1 - Decay(0) = 0 and
  // EaseInExpo ends at Growth(0) = 1 without help.
  if (easing != EaseType::EaseOutExpo && time == 0) return 0;
  if (easing != EaseType::EaseInExpo && Approximately(time, duration)) return 1;
  const float x = time / duration;
  if (easing == EaseType::EaseInExpo) return Growth(x - 1);
  if (easing == EaseType::EaseOutExpo) return 1 - Decay(x);
  const float fromMiddle = 2 * x - 1;
  return fromMiddle < 0 ? 0.5f * Growth(fromMiddle) : 0.5f * (2 - Decay(fromMiddle));
}

float Elastic(EaseType easing, float time, float duration) {
  if (time == 0) return 0;
  const float x = time / duration;
  if (Approximately(x, 1)) return 1;
  // As Swing(0) is -1, the minus makes this curve arrive at 1, while the next one starts at 1 * -1
  // + 1 = 0.
  if (easing == EaseType::EaseInElastic) return -Growth(x - 1) * Swing(x - 1, ELASTIC_PERIOD);
  if (easing == EaseType::EaseOutElastic) return Decay(x) * Swing(x, ELASTIC_PERIOD) + 1;
  const float fromMiddle = 2 * x - 1;
  // At the middle this is -0.5, so both halves give 0.5 there and join.
  const float swing = 0.5f * Swing(fromMiddle, ELASTIC_PERIOD * 1.5f);
  return fromMiddle < 0 ? -Growth(fromMiddle) * swing : Decay(fromMiddle) * swing + 1;
}

}  // namespace

float CalculateTime(EaseType easing, float time, float duration) {
  using enum EaseType;
  // The plain overshoot dips 10% below the start. The in-out halves are drawn at half height, so
  // they need a dip of 20%, which this factor gives, to show the same 10%.
  constexpr float WIDE_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
  const float x = time / duration;
  const float u = 2 * x;
  switch (easing) {
    case Linear: break;
    case EaseIn: return x * x;
    case EaseOut: return -x * (x - 2);
    // Both halves give 0.5 at u = 1. At x = 0.75, u is 1.5 and the result 0.875.
    case EaseInOut: return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
    case EaseInSine: return 1 - std::cos(x * PI / 2);
    case EaseOutSine: return std::sin(x * PI / 2);
    case EaseInOutSine: return -0.5f * (std::cos(x * PI) - 1);
    case EaseInExpo:
    case EaseOutExpo:
    case EaseInOutExpo: return Expo(easing, time, duration);
    case EaseInCircle: return 1 - Circle(x);
    case EaseOutCircle: return Circle(x - 1);
    case EaseInOutCircle: return 0.5f * (u < 1 ? 1 - Circle(u) : Circle(u - 2) + 1);
    case EaseInElastic:
    case EaseOutElastic:
    case EaseInOutElastic: return Elastic(easing, time, duration);
    case EaseInBack: return Back(x, BACK_OVERSHOOT);
    case EaseOutBack: return 1 - Back(1 - x, BACK_OVERSHOOT);
    case EaseInOutBack: return 0.5f * (u < 1 ? Back(u, WIDE_OVERSHOOT) : 2 - Back(2 - u, WIDE_OVERSHOOT));
    case EaseInBounce: return Easing::EaseInBounce(time, duration);
    case EaseOutBounce: return Easing::EaseOutBounce(time, duration);
    case EaseInOutBounce: return 0.5f * (u < 1 ? Easing::EaseInBounce(u, 1) : Easing::EaseOutBounce(u - 1, 1) + 1);
  }
  return x;
}

float EaseOutBounce(float time, float duration) {
  constexpr float STEEPNESS = 7.5625f;
  constexpr float SPAN = 2.75f;
  const float x = time / duration;
  // The steepness is SPAN squared, so the first arc reaches exactly 1 at x = 1 / SPAN. Each later
  // arc is the same parabola moved along and raised until it is 1 at both its ends: the second is
  // 0.25 + 0.75 there, and 0.75 at its lowest.
  if (x < 1 / SPAN) return STEEPNESS * Square(x);
  if (x < 2 / SPAN) return STEEPNESS * Square(x - 1.5f / SPAN) + 0.75f;
  if (x < 2.5f / SPAN) return STEEPNESS * Square(x - 2.25f / SPAN) + 0.9375f;
  return STEEPNESS * Square(x - 2.625f / SPAN) + 0.984375f;
}

float EaseInBounce(float time, float duration) { return 1 - EaseOutBounce(duration - time, duration); }

float Ease(EaseType easing, float time, float duration, float start, float end) {
  return start + (end - start) * CalculateTime(easing, time, duration);
}

Color Ease(EaseType easing, float time, float duration, Color start, Color end) {
  return Math::Lerp(start, end, CalculateTime(easing, time, duration));
}

float FadeMultiplier(FadeType fade, float time, float duration) {
  const float x = time / duration;
  switch (fade) {
    case FadeType::None: break;
    case FadeType::In: return x;
    case FadeType::Out: return 1 - x;
    // Peaks at 1 in the middle, and is 0.5 at a quarter and at three quarters of the time.
    case FadeType::InOut: return 2 * time < duration ? 2 * x : 2 - 2 * x;
  }
  return 1;
}

void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade) {
  // Taken first, because the fade spans the whole wave and both arguments are overwritten below.
  const float envelope = FadeMultiplier(fade, time, duration);
  const float cycle = duration / static_cast<float>(cycles);
  const float phase = time >= cycle ? std::fmod(time, cycle) : time;
  duration = cycle / 2;
  // The second half of a cycle runs backwards. With a duration of 4, 2 cycles and no fade, time
  // 3.5 has phase 1.5 in a cycle of 2, and becomes 0.5 out of 1.
  time = envelope * (phase > duration ? cycle - phase : phase);
}

}  // namespace Easing
