#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

class Font;
struct TextBlock;

// A widget that shows text, lined up towards its pivot.
class Label : public Widget {
 public:
  enum class Overflow {
    RESIZE,  // the label takes the size of its text
    WRAP,    // the text wraps at the label's width, and the height follows
    SHRINK,  // the text wraps and gets smaller until it fits; without a height it stays as high as it is unwrapped
    CLIP,    // the text wraps, and what does not fit is cut off
  };
  VELTO_NESTED_ENUM(Overflow, RESIZE, WRAP, SHRINK, CLIP)

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { _text = text; }
  Overflow GetOverflow() const { return _overflow; }
  void SetOverflow(Overflow overflow) { _overflow = overflow; }

  // After shrinking.
  float ShownFontSize() const;

  Vector2 Size() const override;
  void Paint(Painter& painter) const override;

 private:
  Font* FindFont() const;
  TextBlock SetIn(Font& font, float fontSize) const;

  std::string _text;
  std::shared_ptr<Font> _font;  // none for the game's own
  float _fontSize = 32;
  Overflow _overflow = Overflow::RESIZE;

  VELTO_REFLECT(Label, Widget, _text, _font, _fontSize, _overflow)
};
