/*
 * Defines a colour value with arithmetic on each channel, named constants and a clamped blend. No
 * operation here limits the channels to the range from 0 to 1, so sums and differences can leave
 * it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry/vector.h"

// Red, green, blue and alpha from 0 to 1, in sRGB as a painter would pick them. Arithmetic covers all four.
struct Color {
  // Gives transparent black, whereas the constructor below is opaque unless told otherwise.
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vector4 ToVector() const { return {r, g, b, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Alpha is multiplied too, so tinting with an alpha of 0.5 halves the opacity.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;

  float r = 0, g = 0, b = 0, a = 0;
};

std::string ToText(Color color);

namespace Colors {
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color GREY{0.5f, 0.5f, 0.5f};
inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};
inline constexpr Color YELLOW{1, 1, 0};
inline constexpr Color CYAN{0, 1, 1};
inline constexpr Color MAGENTA{1, 0, 1};
}  // namespace Colors

namespace Math {
// Relies on unclamped differences, which may be negative: from 0.6 to 0.2 at 0.5 is 0.6 - 0.4 *
// 0.5 = 0.4.
constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }
}  // namespace Math
