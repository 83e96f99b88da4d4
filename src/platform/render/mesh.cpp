/*
 * Joins, checks and completes triangle data, and keeps it in meshes that may put off reading it.
 * Data reaches a Mesh through SetData, which checks it before it derives the index offsets and
 * bounds. A deferred mesh gets there through Read, at the first access that needs more than its
 * bounds.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

namespace {

void Check(const MeshData& data) {
  const size_t count = data.positions.size();
  for (const size_t size :
       {data.normals.size(), data.tangents.size(), data.uvs.size(), data.lightmapUvs.size(), data.colors.size()}) {
    if (size != 0 && size != count) throw Error("A mesh's lists of vertex values differ in length");
  }
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t index) { return index >= count; })) {
      throw Error("A mesh's indices make no triangles of its vertices");
    }
  }
}

}  // namespace

// Lists stay as long as `positions` because each is padded on both sides. With 4 vertices here
// without uvs and 3 added with them, uvs grow to 4 fillers and then to 7.
void MeshData::Append(const MeshData& other, const Matrix4& transform) {
  const size_t first = positions.size();
  const auto append = [&]<class T>(std::vector<T>& own, const std::vector<T>& added, T filler, auto convert) {
    if (own.empty() && added.empty()) return;
    own.resize(first, filler);
    for (const T& value : added) own.push_back(convert(value));
    own.resize(first + other.positions.size(), filler);
  };
  const glm::mat3 axes(transform);
  // Under uneven scaling, normals turned by the plain matrix would no longer stand upright on
  // their surface. Tangents lie in it and take the plain one.
  const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
  append(positions, other.positions, Math::ZERO, [&](Vector3 p) { return Math::TransformPoint(transform, p); });
  append(normals, other.normals, Math::UP, [&](Vector3 n) { return Math::Normalized(normalAxes * n); });
  append(tangents, other.tangents, {}, [&](Vector4 t) { return Vector4(Math::Normalized(axes * Vector3(t)), t.w); });
  append(uvs, other.uvs, {}, std::identity());
  append(lightmapUvs, other.lightmapUvs, {}, std::identity());
  append(colors, other.colors, Colors::WHITE, std::identity());

  // Mirroring turns each triangle's front to the back, so a, b, c becomes a, c, b.
  const bool isMirrored = glm::determinant(axes) < 0;
  for (std::vector<uint32_t> indices : other.submeshes) {
    for (uint32_t& index : indices) index += static_cast<uint32_t>(first);
    for (size_t i = 2; isMirrored && i < indices.size(); i += 3) std::swap(indices[i - 1], indices[i]);
    submeshes.push_back(std::move(indices));
  }
}

void MeshData::MergeSubmeshes() {
  std::vector<uint32_t> all;
  for (const std::vector<uint32_t>& indices : submeshes) all.insert(all.end(), indices.begin(), indices.end());
  submeshes = {std::move(all)};
}

// The cross product is twice as long as the triangle's area, so large triangles weigh more in the
// sum at a shared vertex. Vertices without any area round them get Math::UP.
void MeshData::CalculateNormals() {
  Check(*this);
  normals.assign(positions.size(), Math::ZERO);
  for (const std::vector<uint32_t>& indices : submeshes) {
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vector3 corner = positions[indices[i]];
      const Vector3 area = glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
      for (size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
    }
  }
  // Tiny triangles still have a direction, which Math::Normalized would not grant them.
  for (Vector3& normal : normals) normal = Math::SqrLength(normal) > 0 ? glm::normalize(normal) : Math::UP;
}

// The function is taken out before it runs, so a failed read is logged once and not tried again.
// The mesh then stays without data but keeps the bounds it was given.
const Mesh& Mesh::Read() const {
  if (!_read) return *this;
  const std::function<MeshData()> read = std::exchange(_read, nullptr);
  try {
    const_cast<Mesh&>(*this).SetData(read());
  } catch (const std::exception& error) {
    Log::Error(Format("Cannot read the mesh {}: {}", Name(), error.what()));
  }
  return *this;
}

// A failed check leaves the former data, bounds and revision as they were, though a pending read
// is dropped.
void Mesh::SetData(MeshData data) {
  _read = nullptr;
  Check(data);
  _data = std::move(data);
  ++_revision;

  // One entry more than there are submeshes: with 6 and 3 indices it holds 0, 6, 9.
  _firstIndices = {0};
  for (const auto& indices : _data.submeshes) _firstIndices.push_back(_firstIndices.back() + indices.size());

  Vector3 min = _data.positions.empty() ? Math::ZERO : _data.positions.front(), max = min;
  for (const Vector3& position : _data.positions) {
    min = glm::min(min, position);
    max = glm::max(max, position);
  }
  _bounds = Bounds::FromCorners(min, max);
}
