/*
 * Converts colours from hexadecimal text and to decimal text.
 */
#include "platform/geometry/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so a stray character anywhere gives none.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits become opaque: FF8000 turns into FF8000FF, and both forms then share the same
  // shifts.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [=](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color(channel(24), channel(16), channel(8), channel(0));
}

std::string ToText(Color c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }
