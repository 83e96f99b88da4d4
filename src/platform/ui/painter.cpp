#include "platform/ui/painter.h"

#include "platform/base/run_local.h"
#include "platform/font/text_block.h"
#include "platform/render/graphics.h"

namespace {

// Empty between calls, and kept for its memory.
RunLocal<TriangleBatch> batch;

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
