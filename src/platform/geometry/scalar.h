#pragma once

#include <cmath>
#include <numbers>

namespace Math {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

// Unlike std::clamp it accepts reversed bounds, testing the lower one first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// +1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
// Clamped; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float current, float target, float maxStep);
bool Approximately(float a, float b);

// The value brought into 0 to length.
float Repeat(float value, float length);
// The shortest turn in degrees, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Safe for every input: values out of range saturate and NaN gives 0. Halves round to even.
int TruncateToInt(double value);
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Math
