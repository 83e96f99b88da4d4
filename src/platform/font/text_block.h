#pragma once

#include <limits>
#include <string_view>

#include "platform/font/alignment.h"
#include "platform/font/font.h"
#include "platform/text/encoding.h"

// A text set in lines, in the caller's units with y up. It only views its font and text, and allocates nothing, so it
// is made afresh wherever text is measured or drawn.
struct TextBlock {
  static constexpr float NO_WRAP = std::numeric_limits<float>::infinity();
  static constexpr int TAB_SPACES = 4;

  struct Line {
    std::string_view text;
    float width = 0;
  };

  Vector2 Measure() const;

  // Calls visit(codePoint, pen) for each character with ink, where the pen is on the baseline at its left.
  template <class Visit>
  void ForEachCharacter(const Rect& area, Alignment alignment, Visit&& visit) const {
    const Vector2 fraction = ToFraction(alignment);
    float baseline = area.YMax() - (area.height - Measure().y) * (1 - fraction.y) - font.Ascent() * fontSize;
    for (std::string_view rest = text; !rest.empty(); baseline -= font.LineHeight() * fontSize) {
      Line line = TakeLine(rest);
      for (float x = area.x + (area.width - line.width) * fraction.x; !line.text.empty();) {
        const char32_t codePoint = Text::TakeCodePoint(line.text);
        if (codePoint > ' ') visit(codePoint, Vector2(x, baseline));
        x += Advance(codePoint);
      }
    }
  }

  // Removes a line from a text that is not empty. Lines break at spaces, and inside a word only when it is too long.
  Line TakeLine(std::string_view& rest) const;
  float Advance(char32_t codePoint) const;

  Font& font;
  std::string_view text;
  float fontSize = 1;
  float wrapWidth = NO_WRAP;
};
