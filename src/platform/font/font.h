#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/content/asset.h"
#include "platform/font/glyph_atlas.h"

// A typeface from fonts/. Its measures are in ems, and so hold for any size. Characters are drawn into its atlas at the
// size at which they appear on the screen, as they are first needed.
class Font : public Asset {
 public:
  struct Glyph {
    Rect area;  // from the pen, with y up
    Rect uvs;
  };

  // From a TrueType file's bytes; raises an Error when they are none.
  explicit Font(std::string bytes);
  ~Font() override;

  // The game's own. Null, with one error logged, when it cannot be loaded.
  static Font* Default();

  float Ascent() const;
  float LineHeight() const;
  float Advance(char32_t codePoint);

  // The glyph lies in the picture that Atlas gives right after this call.
  Glyph Render(char32_t codePoint, float pixelsPerEm);
  const std::shared_ptr<Texture>& Atlas() const { return _atlas.Picture(); }

 private:
  struct Face;

  Glyph Rasterize(char32_t codePoint, int pixelsPerEm);

  std::unique_ptr<Face> _face;
  GlyphAtlas _atlas;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<uint64_t, Glyph> _glyphs;  // by size and code point

  VELTO_REFLECT(Font, Asset)
};
