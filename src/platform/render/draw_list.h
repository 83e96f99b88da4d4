#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_item.h"
#include "platform/render/frustum.h"
#include "platform/render/triangle_batch.h"

class Camera;
class Material;
class Renderer;

// Where a batch goes in a camera's picture. Batches come after everything opaque: by order, then from far to near,
// then as they were added. Transparent meshes have order 0.
struct BatchPlacement {
  Matrix4 toWorld{};
  int order = 0;
  // The world point whose distance counts. Without one the batch counts as nearest.
  std::optional<Vector3> center{};
  // Whether opaque things in front hide it.
  bool isDepthTested = true;
};

// One submesh to draw. The mesh must last until the picture is drawn.
struct MeshDraw {
  const Mesh& mesh;
  int submesh = 0;
  const Material& material;
  Matrix4 toWorld{};
  Bounds bounds{};  // in the world
  int layer = 0;
  const Renderer* renderer = nullptr;  // for its property block and baked light
  bool isBatched = false;
};

// What one camera is about to draw. Drawables fill it; the render device owns it and uses it again for the next.
class DrawList {
 public:
  const Camera& GetCamera() const { return *_camera; }
  bool Sees(const Bounds& worldBounds) const { return _frustum.Overlaps(worldBounds); }

  void AddMesh(const MeshDraw& draw);
  void AddBatch(const TriangleBatch& batch, const BatchPlacement& placement = {});
  // In screen pixels from the bottom left, over the rest of this camera's picture.
  void AddScreenBatch(const TriangleBatch& batch);
  // Two indices make a line, one pixel wide.
  void AddLines(const TriangleBatch& lines);
  // Behind everything; positions are directions from the camera.
  void AddSky(const TriangleBatch& batch);

  // Empties the list. Without a camera it takes screen batches only.
  void Begin(const Camera* camera);
  // Puts the items in drawing order, and joins neighbours that one call can draw.
  void Finish();

  std::span<const DrawItem> Items() const { return _items; }
  std::span<const BatchVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }

 private:
  DrawItem& AddItem(DrawItem::Stage stage, uint32_t firstIndex, size_t indexCount);
  DrawItem& AddGeometry(DrawItem::Stage stage, const TriangleBatch& batch);
  float DistanceTo(Vector3 point) const;

  const Camera* _camera = nullptr;
  Frustum _frustum;
  std::vector<DrawItem> _items;
  std::vector<BatchVertex> _vertices;
  std::vector<uint32_t> _indices;
};
