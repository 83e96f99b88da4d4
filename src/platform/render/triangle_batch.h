#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

struct BatchVertex {
  Vector3 position;
  Vector2 uv;
  Pixel color;
};

// Geometry that is made anew whenever it changes: particles, text, widgets. It is unlit, seen from both sides, and
// drawn in the order it was added. Whoever takes one copies it, so keep one and refill it, and nothing allocates.
struct TriangleBatch {
  bool IsEmpty() const { return indices.empty(); }
  // Only the geometry.
  void Clear();
  void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  // The corners go round it.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
  // At z = 0.
  void AddRect(const Rect& area, Color color = Colors::WHITE, const Rect& uvs = {0, 0, 1, 1});

  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;           // three to a triangle
  std::shared_ptr<const Texture> texture;  // none counts as white
  BlendMode blend = BlendMode::ALPHA;
  std::optional<Rect> scissor;  // in screen pixels, from the bottom left
  // The fewest texels of the texture that any pixel spans, when the maker knows; 0 when a pixel may span less than one.
  // The device can then leave out the mipmaps that are finer than it will ever read.
  float texelsPerPixel = 0;
};
