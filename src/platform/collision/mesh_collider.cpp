/*
 * Answers queries against a mesh's triangles through a TriangleTree kept in the mesh's own space.
 * Regions and rays are carried into that space, and what the tree finds is carried back to the
 * world.
 */
#include "platform/collision/mesh_collider.h"

#include "platform/collision/triangle_tree.h"
#include "platform/render/mesh_renderer.h"

Bounds MeshCollider::WorldBounds() const {
  const TriangleTree* tree = CurrentTree();
  return (tree ? tree->Source().LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void MeshCollider::CollectPieces(const Bounds& region, std::vector<ConvexPiece>& pieces) const {
  const TriangleTree* tree = CurrentTree();
  if (tree) tree->Collect(region.Transformed(Owner().WorldToLocal()), Owner().LocalToWorld(), pieces);
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& ray) const {
  const TriangleTree* tree = CurrentTree();
  if (!tree) return std::nullopt;
  const Bounds bounds = WorldBounds();
  // The tree takes a segment, so the ray is cut at a point beyond the mesh. For a unit direction,
  // a center 10 away and extents of length 3 give 16, while the bounds end by 13.
  const float reach = glm::distance(ray.origin, bounds.center) + 2 * glm::length(bounds.extents);
  const auto crossing =
      tree->FirstCrossing(Owner().InverseTransformPoint(ray.origin), Owner().InverseTransformPoint(ray.PointAt(reach)));
  if (!crossing) return std::nullopt;

  const MeshData& data = tree->Source().Data();
  const auto corner = [&](int i) { return Owner().TransformPoint(data.positions[crossing->corners[i % 3]]); };
  const Vector3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
  const float area = glm::length(face);
  // An object scaled flat can reduce a triangle to a line, which has no normal and would divide by
  // 0 below.
  if (area == 0) return std::nullopt;

  // The normal is turned against the ray, as either side can be hit. Shares along a segment
  // survive the transform, so a share of 0.25 with a reach of 16 is a distance of 4.
  RaycastHit hit{.normal = face / area * -Math::Sign(glm::dot(face, ray.direction)),
                 .distance = crossing->share * reach};
  const Vector3 point = ray.PointAt(hit.distance);
  for (int i = 0; i < 3 && !data.lightmapUvs.empty(); ++i) {
    // Each corner weighs as much as the part of the triangle opposite it: a third each at the
    // centroid, and all of it at the corner itself.
    const float oppositeArea = glm::length(glm::cross(corner(i + 1) - point, corner(i + 2) - point));
    hit.lightmapCoordinate += data.lightmapUvs[crossing->corners[i]] * (oppositeArea / area);
  }
  return hit;
}

const TriangleTree* MeshCollider::CurrentTree() const {
  const Handle<MeshRenderer> renderer = _mesh ? nullptr : GetComponent<MeshRenderer>();
  const std::shared_ptr<Mesh>& mesh = renderer ? renderer->SharedMesh() : _mesh;
  if (!mesh || mesh->SubmeshCount() == 0 || mesh->FirstIndexOf(mesh->SubmeshCount()) == 0) return nullptr;
  // Built on first need and again when the mesh no longer matches. The pointer returned is owned
  // by _tree and lasts until a later call replaces it.
  if (!_tree || !_tree->IsOf(*mesh)) _tree = std::make_shared<TriangleTree>(mesh);
  return _tree.get();
}
