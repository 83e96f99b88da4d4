#pragma once

#include <string>
#include <string_view>

#include "platform/font/alignment.h"
#include "platform/render/renderer.h"

// Unlit text in the 3D scene, in the plane of its object's x and y. It reads the right way when seen along +Z.
class TextMesh : public Renderer {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { _text = text; }
  Color TextColor() const { return _color; }
  void SetTextColor(Color color) { _color = color; }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

 private:
  Rect LocalRect() const;

  std::string _text;
  Color _color = Colors::WHITE;
  float _fontSize = 1;  // in the object's own units
  Alignment _pivot = Alignment::CENTER;

  VELTO_REFLECT(TextMesh, Renderer, _text, _color, _fontSize, _pivot)
};
