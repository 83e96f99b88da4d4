/*
 * Appends triangles, quads and rectangles to a batch as indexed vertices.
 */
#include "platform/render/triangle_batch.h"

// The vectors keep their capacity, so refilling to the same size allocates nothing.
void TriangleBatch::Clear() {
  vertices.clear();
  indices.clear();
}

void TriangleBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

void TriangleBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Both triangles share the diagonal from a to c. After four earlier vertices the indices are 4,
  // 5, 6 and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void TriangleBatch::AddRect(const Rect& area, Color color, const Rect& uvs) {
  const auto corner = [&, pixel = Pixel::From(color)](Vector2 share) {
    return BatchVertex{{area.Min() + share * area.Size(), 0}, uvs.Min() + share * uvs.Size(), pixel};
  };
  // From the bottom left by way of the top left, so the quad's edges do not cross.
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}
