/*
 * Puts a mesh's triangles into a Bullet tree and answers two questions with it: where a segment
 * first crosses them, and which lie near a region. Both searches run in mesh space and hand what
 * they find to a small callback struct. The tree reads the mesh's arrays in place, so the shared
 * mesh is held along with it.
 */
#include "platform/collision/triangle_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/collision/bullet_vector.h"

namespace {

struct NearestTriangle : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  // Bullet takes the returned share as its new limit, so later triangles count only when nearer.
  // With crossings at 0.7, 0.4 and 0.6, the last is not reported and 0.4 stands.
  btScalar reportHit(const btVector3&, btScalar share, int hitSubmesh, int hitTriangle) override {
    submesh = hitSubmesh;
    triangle = hitTriangle;
    return share;
  }

  int submesh = -1;
  int triangle = 0;
};

struct PieceCollector : btTriangleCallback {
  PieceCollector(const Matrix4& matrix, std::vector<ConvexPiece>& list) : transform(matrix), pieces(list) {}

  void processTriangle(btVector3* corners, int, int) override {
    ConvexPiece& piece = pieces.emplace_back(ConvexPiece{.count = 3});
    for (int i = 0; i < piece.count; ++i) piece.points[i] = Math::TransformPoint(transform, FromBullet(corners[i]));
  }

  const Matrix4& transform;
  std::vector<ConvexPiece>& pieces;
};

}  // namespace

TriangleTree::TriangleTree(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)), _revision(_mesh->Revision()) {
  const MeshData& data = _mesh->Data();
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(data.positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data.positions.data());
    part.m_vertexStride = sizeof(Vector3);
    _triangles.addIndexedMesh(part);
  }
  // The constructor builds the tree from the parts, so they must all be added by now.
  _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, /*useQuantizedAabbCompression=*/false);
}

std::optional<TriangleTree::Crossing> TriangleTree::FirstCrossing(Vector3 from, Vector3 to) const {
  if (Math::Approximately(from, to)) return std::nullopt;
  NearestTriangle nearest(ToBullet(from), ToBullet(to));
  _shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (nearest.submesh < 0) return std::nullopt;
  // Triangles are numbered within their submesh: triangle 4 has its corners at indices 12, 13 and
  // 14.
  const uint32_t* corners = &_mesh->Data().submeshes[nearest.submesh][3 * nearest.triangle];
  return Crossing{nearest.m_hitFraction, {corners[0], corners[1], corners[2]}};
}

void TriangleTree::Collect(const Bounds& region, const Matrix4& transform, std::vector<ConvexPiece>& pieces) const {
  PieceCollector collector(transform, pieces);
  // Bullet compares boxes, so a triangle whose box overlaps the region is collected even if the
  // triangle itself misses it.
  _shape->processAllTriangles(&collector, ToBullet(region.Min()), ToBullet(region.Max()));
}
