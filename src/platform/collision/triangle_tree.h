#pragma once

// Internal to the colliders.

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/collision/convex_piece.h"
#include "platform/render/mesh.h"

// A mesh's triangles, sorted for searching, in the mesh's own space. It points into the mesh, and so must not be used
// once that has changed.
class TriangleTree {
 public:
  struct Crossing {
    float share;  // of the way along the segment
    std::array<uint32_t, 3> corners;
  };

  // The mesh must have a triangle.
  explicit TriangleTree(std::shared_ptr<const Mesh> mesh);

  const Mesh& Source() const { return *_mesh; }
  bool IsOf(const Mesh& mesh) const { return &mesh == _mesh.get() && mesh.Revision() == _revision; }

  std::optional<Crossing> FirstCrossing(Vector3 from, Vector3 to) const;
  // Adds the triangles near the region, transformed.
  void Collect(const Bounds& region, const Matrix4& transform, std::vector<ConvexPiece>& pieces) const;

 private:
  std::shared_ptr<const Mesh> _mesh;
  uint32_t _revision;
  btTriangleIndexVertexArray _triangles;
  std::unique_ptr<btBvhTriangleMeshShape> _shape;
};
