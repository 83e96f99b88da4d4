/*
 * Holds the scalar helpers that need care with wrapping, rounding and NaN.
 */
#include "platform/geometry/scalar.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace Math {

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the values. Its tiny minimum lets 0 equal 0 under the strict
  // comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  // Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding past either end.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int TruncateToInt(double value) { return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, INT_MIN, INT_MAX)); }

}  // namespace Math
