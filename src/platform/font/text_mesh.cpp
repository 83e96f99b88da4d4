/*
 * Draws a string in its object's local plane. LocalRect places the measured text around the pivot,
 * and WorldBounds transforms that rectangle for Draw to cull with. Without a default font the
 * rectangle is empty and nothing is drawn.
 */
#include "platform/font/text_mesh.h"

#include "platform/font/text_block.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/painter.h"

Bounds TextMesh::WorldBounds() const {
  const Rect area = LocalRect();
  return Bounds::FromCorners({area.Min(), 0}, {area.Max(), 0}).Transformed(Owner().LocalToWorld());
}

void TextMesh::Draw(DrawList& list) {
  Font* font = Font::Default();
  const Bounds bounds = WorldBounds();
  if (!font || !list.Sees(bounds)) return;

  // Its size on the screen is taken as if it faced the camera.
  const Camera& camera = list.GetCamera();
  const Vector3 unit = camera.Owner().Up() * Owner().WorldScale().y;
  // Projects two points that lie one local unit apart along the camera's up, which gives the
  // pixels per unit that the painter needs.
  const float pixels =
      std::abs(camera.WorldToScreenPoint(bounds.center + unit).y - camera.WorldToScreenPoint(bounds.center).y);

  Painter painter(list, {.center = bounds.center});
  painter.toWorld = Owner().LocalToWorld();
  painter.toScreen = {{}, {pixels, 0}, {0, pixels}};
  painter.color = _color;
  painter.DrawText({*font, _text, _fontSize}, LocalRect(), _pivot);
}

Rect TextMesh::LocalRect() const {
  Font* font = Font::Default();
  return font ? RectAround(_pivot, TextBlock{*font, _text, _fontSize}.Measure()) : Rect();
}
