/*
 * Makes one Mesh of each glTF mesh, in the file's order. The kinds of its accessors are checked
 * first; then it is either decoded at once, primitive by primitive, or given the file's own bounds
 * and a function that opens the file again and decodes it later. Both ways end in the same
 * decoding, which moves positions and normals into the game's space and turns the triangles to
 * match.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "platform/content/resources.h"
#include "platform/model/gltf_assets.h"
#include "platform/model/gltf_file.h"
#include "platform/model/gltf_space.h"
#include "platform/render/srgb.h"

namespace {

// Those that ReadPrimitive reads, each of which the format allows in only some kinds.
constexpr std::array ATTRIBUTES_READ = {"POSITION", "NORMAL", "TEXCOORD_0", "TEXCOORD_1", "COLOR_0"};

// The last case serves COLOR_0, with or without alpha. A name added to ATTRIBUTES_READ falls into
// it too unless it gets a case of its own here.
GltfFile::Kind KindOf(std::string_view attribute) {
  if (attribute == "POSITION" || attribute == "NORMAL") return {{TINYGLTF_TYPE_VEC3}, GltfFile::FLOATS};
  if (attribute.starts_with("TEXCOORD_")) return {{TINYGLTF_TYPE_VEC2}, GltfFile::FRACTIONS};
  return {{TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, GltfFile::FRACTIONS};
}

// Before any of the mesh is read, or its bounds taken from the file.
void CheckKinds(const GltfFile& file, int mesh) {
  const std::vector<tinygltf::Primitive>& primitives = GltfFile::At(file->meshes, mesh, "mesh").primitives;
  for (size_t i = 0; i < primitives.size(); ++i) {
    const std::string owner = Format("mesh {} primitive {}'s", mesh, i);
    for (const char* name : ATTRIBUTES_READ) {
      const auto attribute = primitives[i].attributes.find(name);
      // An absent attribute passes here; ReadPrimitive is what insists on positions.
      if (attribute == primitives[i].attributes.end()) continue;
      file.CheckKind(attribute->second, KindOf(name), Format("{} {} is", owner, name));
      // The format aligns every element of a vertex attribute to 4 bytes, as its byteStride is.
      const tinygltf::Accessor& accessor = file->accessors[attribute->second];
      // An offset of 6 leaves 2 and is refused. An accessor without a buffer view (-1) has no
      // place in one to align.
      if (accessor.bufferView != -1 && accessor.byteOffset % 4 != 0) {
        throw Error(
            Format("{} {} is accessor {}, at byteOffset {} of its buffer view: a vertex attribute's must be a "
                   "multiple of 4",
                   owner, name, attribute->second, accessor.byteOffset));
      }
    }
    if (const int indices = primitives[i].indices; indices >= 0) {
      file.CheckKind(indices, {{TINYGLTF_TYPE_SCALAR}, GltfFile::INDICES}, owner + " indices are");
      file.CheckPacked(indices, owner + " indices are");
    }
  }
}

std::vector<uint32_t> ReadTriangles(GltfFile& file, const tinygltf::Primitive& primitive, size_t vertexCount) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("a mesh is not made of plain triangles");
  std::vector<uint32_t> indices;
  if (primitive.indices >= 0) {
    indices = file.ReadIndices(primitive.indices);
  } else {
    // Without indices the vertices are taken in order: six of them give 0 to 5, which is two
    // triangles.
    indices.resize(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
  }
  // With 4 vertices the highest index allowed is 3, and 7 indices are refused because one is left
  // over.
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertexCount) {
    throw Error("a mesh's indices make no triangles of its vertices");
  }
  // Negating X has turned every triangle over.
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

MeshData ReadPrimitive(GltfFile& file, const tinygltf::Primitive& primitive) {
  MeshData data;
  // Fills one list of `data` from the named attribute and leaves it empty where the primitive has
  // none. Every list is measured against the positions, so POSITION has to be read before the
  // others.
  const auto read = [&](const char* name, auto& values, auto convert) {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return;
    // The last argument fills in what an element lacks, so a colour of three numbers gets an alpha
    // of 1.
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
  // Has to follow the triangles, from which the normals are worked out, in their turned order.
  if (data.normals.empty()) data.CalculateNormals();
  return data;
}

MeshData ReadMesh(GltfFile& file, const tinygltf::Mesh& source) {
  // The first primitive is fetched through At because a mesh's list may be empty; the rest are
  // appended to its data.
  MeshData data = ReadPrimitive(file, GltfFile::At(source.primitives, 0, "primitive"));
  for (size_t i = 1; i < source.primitives.size(); ++i) data.Append(ReadPrimitive(file, source.primitives[i]));
  return data;
}

// As the file gives them; none where it leaves them out.
std::optional<Bounds> BoundsOf(const GltfFile& file, const tinygltf::Mesh& source) {
  std::optional<Bounds> bounds;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    const auto position = primitive.attributes.find("POSITION");
    // One primitive without a position range leaves the whole mesh without bounds, since bounds of
    // the others alone could be too small.
    if (position == primitive.attributes.end()) return std::nullopt;
    const tinygltf::Accessor& accessor = GltfFile::At(file->accessors, position->second, "accessor");
    if (accessor.minValues.size() != 3 || accessor.maxValues.size() != 3) return std::nullopt;
    const Vector3 one = GltfSpace::ToVector(Vector3(GltfFile::ReadNumbers(accessor.minValues, {})));
    const Vector3 other = GltfSpace::ToVector(Vector3(GltfFile::ReadNumbers(accessor.maxValues, {})));
    // Negating X swaps which corner is the lower: an X range of 1 to 3 becomes -1 to -3, and
    // taking min and max again gives -3 to -1.
    const Bounds corners = Bounds::FromCorners(glm::min(one, other), glm::max(one, other));
    if (bounds) {
      bounds->Include(corners);
    } else {
      bounds = corners;
    }
  }
  // Still empty for a mesh without primitives, which is therefore read at once.
  return bounds;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> ReadGltfMeshes(GltfFile& file, const std::string& pathOnDisk) {
  std::vector<std::shared_ptr<Mesh>> meshes;
  for (size_t index = 0; index < file->meshes.size(); ++index) {
    const tinygltf::Mesh& source = file->meshes[index];
    // Done even for a mesh whose reading is put off, so that a wrong kind stops the load and not
    // the first use.
    CheckKinds(file, static_cast<int>(index));
    const std::optional<Bounds> bounds =
        pathOnDisk.empty() || !Resources::IsReadOnFirstUse(source.name) ? std::nullopt : BoundsOf(file, source);
    // Bounds are needed to put off reading, because the mesh must have them before its vertices
    // are known. Without them, without a path, or for a name that Resources does not read on first
    // use, the mesh is decoded now.
    if (!bounds) {
      meshes.emplace_back(std::make_shared<Mesh>(ReadMesh(file, source)))->SetName(source.name);
      continue;
    }
    // Captures the path and index by value, since it may run long after `file` and `source` are
    // gone.
    const auto read = [pathOnDisk, index] {
      const std::optional<std::string> bytes = Resources::ReadFile(pathOnDisk);
      if (!bytes) throw Error("its file is gone");
      GltfFile again(*bytes);
      // The bytes on disk may differ from those checked at load, so the kinds are checked again
      // before decoding.
      CheckKinds(again, static_cast<int>(index));
      return ReadMesh(again, GltfFile::At(again->meshes, static_cast<int>(index), "mesh"));
    };
    meshes.emplace_back(std::make_shared<Mesh>(*bounds, read))->SetName(source.name);
  }
  return meshes;
}
