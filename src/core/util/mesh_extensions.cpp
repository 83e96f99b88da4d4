#include "core/util/mesh_extensions.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

namespace Extensions {
namespace {

// From the last to the first, each with the matrix from its space into targ's.
template <class Visit>
void ForEachMesh(SceneObject& targ, Visit visit) {
  const Matrix4 worldToTarg = targ.WorldToLocal();
  const auto renderers = targ.GetComponentsInChildren<MeshRenderer>();
  std::for_each(renderers.rbegin(), renderers.rend(), [&](const Handle<MeshRenderer>& renderer) {
    if (renderer->SharedMesh()) visit(*renderer, worldToTarg * renderer->Owner().LocalToWorld());
  });
}

}  // namespace

void Draw(SceneObject& targ, const Matrix4& matrix, Handle<Camera> camera, int layer) {
  ForEachMesh(targ, [&](const MeshRenderer& renderer, const Matrix4& toTarg) {
    const Renderer::Materials& materials = renderer.SharedMaterials();
    for (int i = std::min<int>(renderer.SharedMesh()->SubmeshCount(), materials.size()) - 1; i >= 0; --i) {
      if (!materials[i]) continue;
      Graphics::DrawMesh({.mesh = renderer.SharedMesh(),
                          .submesh = i,
                          .material = materials[i],
                          .toWorld = matrix * toTarg,
                          .layer = layer == OWN_LAYER ? renderer.Owner().Layer() : layer,
                          .camera = camera});
    }
  });
}

void Draw(SceneObject& targ, const Transform& transform, Handle<Camera> camera, int layer) {
  Draw(targ, transform.LocalToWorld(), camera, layer);
}

void Draw(SceneObject& targ, Vector3 position, Quaternion rotation, Vector3 scale, Handle<Camera> camera, int layer) {
  Draw(targ, Math::ComposeMatrix(position, rotation, scale), camera, layer);
}

Bounds GetLocalMeshBounds(SceneObject& targ) {
  Bounds bounds;
  ForEachMesh(targ, [&](const MeshRenderer& renderer, const Matrix4& toTarg) {
    bounds.Include(renderer.SharedMesh()->LocalBounds().Transformed(toTarg));
  });
  return bounds;
}

}  // namespace Extensions
