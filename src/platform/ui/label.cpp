/*
 * Measures and paints text as its overflow mode asks. Size, ShownFontSize and Paint share the wrap
 * width that SetIn chooses, so the text is drawn with the line breaks it was measured with.
 */
#include "platform/ui/label.h"

#include "platform/font/text_block.h"
#include "platform/ui/painter.h"

float Label::ShownFontSize() const {
  Font* font = FindFont();
  if (!font || _overflow != Overflow::SHRINK) return _fontSize;

  // Smaller type must not buy extra lines in a label that was given no height.
  const Vector2 room = Size();
  const auto fits = [&](float fontSize) {
    const float height = SetIn(*font, fontSize).Measure().y;
    const float mostHeight = GivenSize().y > 0 ? room.y : TextBlock{*font, _text, fontSize}.Measure().y;
    return height <= mostHeight;
  };
  if (fits(_fontSize)) return _fontSize;

  constexpr int HALVINGS = 8;
  // Halves the range between a size that fits and one that does not. If 20.3 is the largest that
  // fits, 32 leads by 16, 24, 20, 22, 21, 20.5 and 20.25 to 20.375, and the answer is 20.25.
  // Returning the lower end means the result was tested and fits, or is 0 if no tested size did.
  float fitting = 0, tooLarge = _fontSize;
  for (int i = 0; i < HALVINGS; ++i) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

Vector2 Label::Size() const {
  Font* font = FindFont();
  const Vector2 given = GivenSize();
  if (!font) return given;

  const Vector2 unwrapped = TextBlock{*font, _text, _fontSize}.Measure();
  // RESIZE ignores the given size; the other modes use the text's own width when none is given.
  if (_overflow == Overflow::RESIZE) return unwrapped;
  const float width = given.x > 0 ? given.x : unwrapped.x;
  if (_overflow == Overflow::WRAP) return {width, SetIn(*font, _fontSize).Measure().y};
  return {width, given.y > 0 ? given.y : unwrapped.y};
}

void Label::Paint(Painter& painter) const {
  Font* font = FindFont();
  if (!font) return;
  const Rect area = LocalRect();
  if (_overflow == Overflow::CLIP) painter.ClipTo(area);
  painter.DrawText(SetIn(*font, ShownFontSize()), area, Pivot());
}

Font* Label::FindFont() const { return _font ? _font.get() : Font::Default(); }

TextBlock Label::SetIn(Font& font, float fontSize) const {
  const bool wraps = _overflow != Overflow::RESIZE && GivenSize().x > 0;
  return {font, _text, fontSize, wraps ? GivenSize().x : TextBlock::NO_WRAP};
}
