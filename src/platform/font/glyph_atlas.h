#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geometry/shapes.h"

class Texture;

// The white picture that a Font keeps its glyphs in, packed on shelves.
class GlyphAtlas {
 public:
  // Clear pixels around each glyph, which its rectangle includes so that its edges blend.
  static constexpr int RIM = 1;

  // A byte for each pixel, the top row first.
  struct Coverage {
    const uint8_t* bytes;
    int width, height, stride;
  };

  // The texture coordinates that it got; none when there is no room.
  std::optional<Rect> Add(const Coverage& glyph);
  // Takes a new picture, larger up to a limit. Text that this frame has drawn already keeps the old one.
  void StartAfresh();
  const std::shared_ptr<Texture>& Picture() const { return _picture; }

 private:
  static constexpr int FIRST_SIDE = 512;
  static constexpr int LARGEST_SIDE = 2048;

  std::shared_ptr<Texture> _picture;
  int _side = 0;
  int _x = 0;
  int _shelfBottom = 0;
  int _shelfTop = 0;
};
