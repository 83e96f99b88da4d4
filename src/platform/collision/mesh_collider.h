#pragma once

#include <memory>

#include "platform/collision/collider.h"
#include "platform/render/mesh.h"

class TriangleTree;

// The triangles of a mesh, which are hit from either side and enclose nothing. Without a mesh of its own it takes that
// of its object's MeshRenderer.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  Bounds WorldBounds() const override;
  void CollectPieces(const Bounds& region, std::vector<ConvexPiece>& pieces) const override;

 protected:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;

 private:
  // Null when there are no triangles.
  const TriangleTree* CurrentTree() const;

  std::shared_ptr<Mesh> _mesh;
  mutable std::shared_ptr<const TriangleTree> _tree;

  VELTO_REFLECT(MeshCollider, Collider, _mesh)
};
