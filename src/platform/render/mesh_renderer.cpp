/*
 * Draws a mesh either by itself or as a range of submeshes in a batch shared with other renderers.
 * BatchStatically bakes world positions into the batch, and from then on Draw and WorldBounds use
 * the baked values in place of the object's transform. SetSharedMesh leads back to the mesh's own
 * transform.
 */
#include "platform/render/mesh_renderer.h"

#include <map>

#include "platform/render/draw_list.h"

void MeshRenderer::BatchStatically(SceneObject& root) {
  std::map<const Material*, std::vector<MeshRenderer*>> groups;
  for (const Handle<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->IsEnabled() && renderer->_mesh) groups[renderer->SharedMaterial().get()].push_back(renderer.Get());
  }
  for (const auto& [material, renderers] : groups) {
    const auto batch = std::make_shared<Mesh>();
    MeshData data;
    for (MeshRenderer* renderer : renderers) {
      renderer->_batch = batch;
      // Must be read before Append adds this renderer's submeshes. After a renderer with 2
      // submeshes, the next one starts at 2.
      renderer->_firstSubmeshInBatch = static_cast<int>(data.submeshes.size());
      renderer->_boundsInBatch = renderer->_mesh->LocalBounds().Transformed(renderer->Owner().LocalToWorld());
      data.Append(renderer->_mesh->Data(), renderer->Owner().LocalToWorld());
    }
    batch->SetData(std::move(data));
  }
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  _batch.reset();
}

Bounds MeshRenderer::WorldBounds() const {
  if (_batch) return _boundsInBatch;
  return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
  if (!_mesh) return;
  const Bounds bounds = WorldBounds();
  // Comes before SubmeshCount(), which would read a deferred mesh even if it is out of sight.
  if (!list.Sees(bounds)) return;
  const int count = std::min(_mesh->SubmeshCount(), static_cast<int>(SharedMaterials().size()));
  for (int i = 0; i < count; ++i) {
    if (!SharedMaterials()[i]) continue;
    list.AddMesh({.mesh = _batch ? *_batch : *_mesh,
                  .submesh = _batch ? _firstSubmeshInBatch + i : i,
                  .material = *SharedMaterials()[i],
                  .toWorld = _batch ? Matrix4() : Owner().LocalToWorld(),
                  .bounds = bounds,
                  .layer = Owner().Layer(),
                  .renderer = this,
                  .isBatched = IsBatched()});
  }
}
