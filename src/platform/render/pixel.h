#pragma once

#include <cstdint>

#include "platform/geometry/color.h"

// A Color in four bytes, as pictures and vertex buffers store it. Alpha is not multiplied in.
struct Pixel {
  static constexpr Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;

  uint8_t r = 0, g = 0, b = 0, a = 0;

 private:
  static constexpr uint8_t Byte(float share) {
    return share > 0 ? static_cast<uint8_t>(Math::Clamp01(share) * 255 + 0.5f) : 0;
  }
};
