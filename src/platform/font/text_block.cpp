/*
 * Splits text into lines and measures them. Measure and ForEachCharacter both go through TakeLine,
 * so the measured size agrees with what is laid out.
 */
#include "platform/font/text_block.h"

#include <algorithm>

Vector2 TextBlock::Measure() const {
  Vector2 size;
  for (std::string_view rest = text; !rest.empty();) {
    size = {std::max(size.x, TakeLine(rest).width), size.y + font.LineHeight() * fontSize};
  }
  return size;
}

TextBlock::Line TextBlock::TakeLine(std::string_view& rest) const {
  const std::string_view start = rest;
  // The line grows only at characters with ink, so trailing spaces add no width. With advances of
  // 1 and a wrap width of 4, "aa bb" overflows at its last b, returns "aa" and leaves "bb".
  Line line, beforeLastSpace;
  std::string_view afterLastSpace;
  for (float pen = 0; !rest.empty();) {
    const std::string_view from = rest;
    const char32_t codePoint = Text::TakeCodePoint(rest);
    if (codePoint == '\n') break;
    pen += Advance(codePoint);
    if (codePoint <= ' ') {
      beforeLastSpace = line;
      afterLastSpace = rest;
    } else if (pen <= wrapWidth || line.text.empty()) {
      line = {start.substr(0, start.size() - rest.size()), pen};
    } else if (beforeLastSpace.text.empty()) {
      rest = from;
      break;
    } else {
      rest = afterLastSpace;
      return beforeLastSpace;
    }
  }
  return line;
}

float TextBlock::Advance(char32_t codePoint) const {
  if (codePoint == '\t') return TAB_SPACES * Advance(' ');
  return codePoint < ' ' ? 0 : font.Advance(codePoint) * fontSize;
}
