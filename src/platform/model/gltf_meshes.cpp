#include <algorithm>
#include <numeric>

#include "platform/model/gltf_assets.h"
#include "platform/model/gltf_file.h"
#include "platform/model/gltf_space.h"
#include "platform/render/srgb.h"

namespace {

std::vector<uint32_t> ReadTriangles(GltfFile& file, const tinygltf::Primitive& primitive, size_t vertexCount) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("a mesh is not made of plain triangles");
  std::vector<uint32_t> indices;
  if (primitive.indices >= 0) {
    indices = file.ReadIndices(primitive.indices);
  } else {
    indices.resize(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
  }
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertexCount) {
    throw Error("a mesh's indices make no triangles of its vertices");
  }
  // Negating X has turned every triangle over.
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

MeshData ReadPrimitive(GltfFile& file, const tinygltf::Primitive& primitive) {
  MeshData data;
  const auto read = [&](const char* name, auto& values, auto convert) {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return;
    const std::vector<Vector4> vectors = file.ReadVectors(attribute->second, {0, 0, 0, 1});
    values.resize(vectors.size());
    std::ranges::transform(vectors, values.begin(), convert);
    if (values.size() != data.positions.size()) throw Error(Format("a mesh's {} does not match its positions", name));
  };
  read("POSITION", data.positions, GltfSpace::ToVector);
  if (data.positions.empty()) throw Error("a mesh has no positions");
  read("NORMAL", data.normals, GltfSpace::ToVector);
  read("TEXCOORD_0", data.uvs, GltfSpace::ToUv);
  read("TEXCOORD_1", data.lightmapUvs, GltfSpace::ToUv);
  read("COLOR_0", data.colors, [](Vector4 linear) { return Srgb::FromLinear(linear); });
  data.submeshes.push_back(ReadTriangles(file, primitive, data.positions.size()));
  if (data.normals.empty()) data.CalculateNormals();
  return data;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> ReadGltfMeshes(GltfFile& file) {
  std::vector<std::shared_ptr<Mesh>> meshes;
  for (const tinygltf::Mesh& source : file->meshes) {
    MeshData data = ReadPrimitive(file, GltfFile::At(source.primitives, 0, "primitive"));
    for (size_t i = 1; i < source.primitives.size(); ++i) data.Append(ReadPrimitive(file, source.primitives[i]));
    meshes.emplace_back(std::make_shared<Mesh>(std::move(data)))->SetName(source.name);
  }
  return meshes;
}
