#include "platform/ui/painter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/base/run_local.h"
#include "platform/font/text_block.h"
#include "platform/render/graphics.h"

namespace {

// Empty between calls, and kept for its memory.
RunLocal<TriangleBatch> batch;

// A turned quad may be sampled as if it spanned fewer texels: a device can measure a pixel's footprint by its longer
// side along the axes, which is as short as 1/sqrt(2) of its true length.
float TexelsPerPixel(const Texture& picture, const Rect& area, const Rect& uvs, const ScreenMap& toScreen) {
  const Vector2 pixels = area.Size() * Vector2(glm::length(toScreen.right), glm::length(toScreen.up));
  const Vector2 texels = glm::abs(uvs.Size()) * picture.Size();
  const float texelsPerPixel = std::max(texels.x / pixels.x, texels.y / pixels.y);
  const bool isUpright = std::abs(toScreen.right.y) < Math::TINY_LENGTH && std::abs(toScreen.up.x) < Math::TINY_LENGTH;
  return isUpright ? texelsPerPixel : texelsPerPixel * glm::one_over_root_two<float>();
}

}  // namespace

void Painter::DrawPicture(const std::shared_ptr<Texture>& picture, const Rect& area, const Rect& uvs) {
  AddQuad(picture, area, uvs);
  Flush();
}

void Painter::DrawText(const TextBlock& text, const Rect& area, Alignment alignment) {
  if (toScreen.IsFlat()) return;
  const float pixelsPerEm = text.fontSize * toScreen.PixelsPerUnit();
  const bool isLevel = std::abs(toScreen.right.y) < Math::TINY_LENGTH;
  text.ForEachCharacter(area, alignment, [&](char32_t codePoint, Vector2 pen) {
    // A baseline between two rows of pixels would blur every level stroke.
    const Vector2 pixel = toScreen.ToScreen(pen);
    if (isLevel) pen = toScreen.ToLocal(Vector2(pixel.x, std::round(pixel.y)));

    const Font::Glyph glyph = text.font.Render(codePoint, pixelsPerEm);
    const Rect place =
        Rect::FromCorners(pen + glyph.area.Min() * text.fontSize, pen + glyph.area.Max() * text.fontSize);
    AddQuad(text.font.Atlas(), place, glyph.uvs);
  });
  Flush();
}

void Painter::AddQuad(const std::shared_ptr<Texture>& picture, const Rect& area, const Rect& uvs) {
  const Rect shown = area.Intersection(clip.value_or(area));
  if (shown.width <= 0 || shown.height <= 0 || color.a <= 0) return;
  if (batch->texture != picture) Flush();
  const float texelsPerPixel = picture ? TexelsPerPixel(*picture, area, uvs, toScreen) : 0;
  batch->texelsPerPixel = batch->IsEmpty() ? texelsPerPixel : std::min(batch->texelsPerPixel, texelsPerPixel);
  batch->texture = picture;

  const auto corner = [&, pixel = Pixel::From(color)](float x, float y) {
    const Vector2 share = (Vector2(x, y) - area.Min()) / area.Size();
    return BatchVertex{Math::TransformPoint(toWorld, {x, y, 0}), uvs.Min() + share * uvs.Size(), pixel};
  };
  batch->AddQuad(corner(shown.x, shown.y), corner(shown.x, shown.YMax()), corner(shown.XMax(), shown.YMax()),
                 corner(shown.XMax(), shown.y));
}

void Painter::Flush() {
  if (batch->IsEmpty()) return;
  _list ? _list->AddBatch(*batch, _placement) : Graphics::DrawOverlay(*batch);
  batch->Clear();
  batch->texture.reset();
}
