/*
 * Loads a scalable typeface through FreeType and turns code points into advances in ems and glyph
 * rectangles in one atlas. Render rounds the asked size to a raster size, looks in a cache keyed
 * by size and code point, and rasterizes on a miss. When the atlas has no room, both it and the
 * cache start again, so rectangles handed out earlier match the earlier picture only.
 */
#include "platform/font/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/content/resources.h"

namespace {

constexpr std::string_view DEFAULT_NAME = "rounded";

// Small text is drawn at its exact size. Larger sizes go up in steps, so that text which grows or shrinks does not need
// new glyphs in every frame.
int RasterSize(float pixelsPerEm) {
  constexpr int LARGEST_EXACT = 48, LARGEST = 384, STEPS_PER_DOUBLING = 8;
  // The negated test also catches NaN, which rounds to 0 and is then raised to 1.
  if (!(pixelsPerEm > LARGEST_EXACT)) return std::max(1, Math::RoundToInt(pixelsPerEm));
  // Rounds up to the next eighth of a doubling: 50 gives log2(50 / 48) * 8 = 0.47, so one step,
  // and 48 * 2^(1/8) rounds to 52.
  const float steps = std::ceil(std::log2(pixelsPerEm / LARGEST_EXACT) * STEPS_PER_DOUBLING);
  return std::min(LARGEST, Math::RoundToInt(LARGEST_EXACT * std::exp2(steps / STEPS_PER_DOUBLING)));
}

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }  // with its face

  float ToEms(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

  // FreeType reads from this buffer without copying it, so it must stay unchanged while the face
  // lives.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::string bytes) : _face(std::make_unique<Face>()) {
  // Moved before its address is taken, because moving a short string can change where its bytes
  // are.
  _face->bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
  // FreeType returns nonzero on failure, and || stops there, so each call can rely on the one
  // before.
  if (FT_Init_FreeType(&_face->library) ||
      FT_New_Memory_Face(_face->library, data, std::ssize(_face->bytes), 0, &_face->face) ||
      !FT_IS_SCALABLE(_face->face)) {
    throw Error("it is not a scalable font");
  }
}

Font::~Font() = default;

Font* Font::Default() {
  static RunLocal<std::shared_ptr<Font>> font{[] {
    const std::shared_ptr<Font> loaded = Resources::Load<Font>(DEFAULT_NAME);
    if (!loaded) Log::Error(Format("Going on without text, since fonts/{}.ttf cannot be loaded", DEFAULT_NAME));
    return loaded;
  }};
  return font->get();
}

float Font::Ascent() const { return _face->ToEms(_face->face->ascender); }

float Font::LineHeight() const { return _face->ToEms(_face->face->height); }

float Font::Advance(char32_t codePoint) {
  const auto [entry, isNew] = _advances.try_emplace(codePoint);
  if (isNew) {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units. If the call fails, the advance stays 0 and is cached as
    // such.
    FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, codePoint), FT_LOAD_NO_SCALE, &advance);
    entry->second = _face->ToEms(advance);
  }
  return entry->second;
}

Font::Glyph Font::Render(char32_t codePoint, float pixelsPerEm) {
  const int size = RasterSize(pixelsPerEm);
  const uint64_t key = uint64_t(size) << 32 | codePoint;
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
  const Glyph glyph = Rasterize(codePoint, size);
  // Stored only after Rasterize returns, since that may clear the map.
  return _glyphs[key] = glyph;
}

Font::Glyph Font::Rasterize(char32_t codePoint, int pixelsPerEm) {
  const FT_Face face = _face->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const GlyphAtlas::Coverage coverage{bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch};
  std::optional<Rect> uvs = _atlas.Add(coverage);
  // This is also how the first glyph gets a picture, as a new atlas has no room at all.
  if (!uvs) {
    _atlas.StartAfresh();
    _glyphs.clear();
    uvs = _atlas.Add(coverage);
  }
  if (!uvs) return {};

  // The pen is the origin: with a bitmap_top of 10 and 14 rows, the bottom is at -4. Growing by
  // RIM matches the rim that the uvs include.
  const Vector2 min(face->glyph->bitmap_left, face->glyph->bitmap_top - coverage.height);
  const Rect pixels = Rect::FromCorners(min, min + Vector2(coverage.width, coverage.height)).Grown(GlyphAtlas::RIM);
  return {Rect::FromCorners(pixels.Min() / float(pixelsPerEm), pixels.Max() / float(pixelsPerEm)), *uvs};
}
