#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

// Holds a mesh and draws it, each submesh with the material of the same index. One without a material is left out.
class MeshRenderer : public Renderer {
 public:
  // Static batching: the renderers under the root that share a material then cost one draw call. They can still be
  // hidden one by one, but no longer follow their objects, until they are given another mesh.
  static void BatchStatically(SceneObject& root);

  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool IsBatched() const { return _batch != nullptr; }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

 private:
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<const Mesh> _batch;  // in world space
  int _firstSubmeshInBatch = 0;
  Bounds _boundsInBatch;

  VELTO_REFLECT(MeshRenderer, Renderer, _mesh)
};
