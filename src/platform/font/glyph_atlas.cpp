/*
 * Packs glyphs from left to right on shelves that stack upwards, and copies their coverage into
 * the alpha of a square texture. Until StartAfresh is first called the side is 0, so Add returns
 * none before it touches the null picture.
 */
#include "platform/font/glyph_atlas.h"

#include <algorithm>

#include "platform/render/texture.h"

std::optional<Rect> GlyphAtlas::Add(const Coverage& glyph) {
  const int width = glyph.width + 2 * RIM, height = glyph.height + 2 * RIM;
  if (_x + width > _side) {
    _x = 0;
    _shelfBottom = _shelfTop;
  }
  if (width > _side || _shelfBottom + height > _side) return std::nullopt;

  const std::span<Pixel> pixels = _picture->EditPixels();
  for (int row = 0; row < glyph.height; ++row) {
    // Coverage starts at the top but shelves count from the bottom, so in a glyph 10 high row 0
    // lands 9 rows above the last.
    const int first = (_shelfBottom + RIM + glyph.height - 1 - row) * _side + _x + RIM;
    for (int column = 0; column < glyph.width; ++column) {
      pixels[first + column].a = glyph.bytes[row * glyph.stride + column];
    }
  }

  const Vector2 corner(_x, _shelfBottom);
  _x += width;
  _shelfTop = std::max(_shelfTop, _shelfBottom + height);
  return Rect::FromCorners(corner / _picture->Size(), (corner + Vector2(width, height)) / _picture->Size());
}

void GlyphAtlas::StartAfresh() {
  _side = std::clamp(2 * _side, FIRST_SIDE, LARGEST_SIDE);
  _picture = std::make_shared<Texture>(_side, _side, Colors::WHITE.WithAlpha(0));
  _x = _shelfBottom = _shelfTop = 0;
}
