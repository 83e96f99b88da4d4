#pragma once

#include <memory>
#include <optional>

#include "platform/font/alignment.h"
#include "platform/render/draw_list.h"
#include "platform/ui/screen_map.h"

struct TextBlock;

// Draws pictures and text in a plane, with y up, each over the last. Make one for a drawing, and set its fields.
class Painter {
 public:
  // Over all cameras, in screen pixels.
  Painter() = default;
  Painter(DrawList& list, const BatchPlacement& placement) : _list(&list), _placement(placement) {}

  // Narrows the clip.
  void ClipTo(const Rect& area) { clip = area.Intersection(clip.value_or(area)); }

  // No picture counts as white.
  void DrawPicture(const std::shared_ptr<Texture>& picture, const Rect& area, const Rect& uvs = {0, 0, 1, 1});
  void DrawText(const TextBlock& text, const Rect& area, Alignment alignment);

  Matrix4 toWorld;
  ScreenMap toScreen;  // tells how fine the text must be
  Color color = Colors::WHITE;
  std::optional<Rect> clip;

 private:
  void AddQuad(const std::shared_ptr<Texture>& picture, const Rect& area, const Rect& uvs);
  void Flush();

  DrawList* _list = nullptr;
  BatchPlacement _placement;
};
