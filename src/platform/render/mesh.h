#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/content/asset.h"
#include "platform/geometry/color.h"
#include "platform/geometry/shapes.h"

// Every list of vertex values is either empty or as long as `positions`. A triangle a, b, c faces along
// cross(b - a, c - a), so its front is the side from which it runs CLOCKWISE.
struct MeshData {
  // Adds the other's vertices, transformed, and its submeshes after these. Values that only one has are filled in.
  void Append(const MeshData& other, const Matrix4& transform = {});
  void MergeSubmeshes();
  // Smooth ones, from the triangles.
  void CalculateNormals();

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Vector2> uvs;
  std::vector<Vector2> lightmapUvs;
  std::vector<Color> colors;
  std::vector<std::vector<uint32_t>> submeshes;  // three indices to a triangle; each has a material of its own
};

// Triangles that renderers and colliders share. It needs no graphics device, and is uploaded when first drawn.
class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) { SetData(std::move(data)); }
  // One whose data is read only when it is first asked for, as for scenery that few windows show; `read` may raise an
  // Error. Until then it knows only its bounds.
  Mesh(Bounds bounds, std::function<MeshData()> read) : _bounds(bounds), _read(std::move(read)) {}

  const MeshData& Data() const { return Read()._data; }
  // Raises an Error for lists of unequal length, or indices that make no triangles of these vertices.
  void SetData(MeshData data);

  int SubmeshCount() const { return static_cast<int>(Data().submeshes.size()); }
  // How many indices the submeshes before this one have. SubmeshCount() gives the number of all.
  uint32_t FirstIndexOf(int submesh) const { return Read()._firstIndices[submesh]; }
  const Bounds& LocalBounds() const { return _bounds; }
  // Changes with the data.
  uint32_t Revision() const { return Read()._revision; }

 private:
  const Mesh& Read() const;

  MeshData _data;
  std::vector<uint32_t> _firstIndices{0};
  Bounds _bounds;
  uint32_t _revision = 0;
  mutable std::function<MeshData()> _read;  // until the data is read

  VELTO_REFLECT(Mesh, Asset)
};
