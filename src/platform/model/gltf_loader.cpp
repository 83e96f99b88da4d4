#include "platform/model/gltf_loader.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "platform/animation/model_clips.h"
#include "platform/model/gltf_assets.h"
#include "platform/model/gltf_file.h"
#include "platform/model/gltf_names.h"
#include "platform/model/gltf_space.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace {

constexpr size_t LONGEST_NAME = 100;
constexpr int DEEPEST_NODE = 64;

struct NodePose {
  Vector3 position;
  Vector4 rotation;
  Vector3 scale;
};

// A column that a scale of zero has emptied says nothing of the rotation, so it is made again from the others.
glm::mat3 Unflattened(glm::mat3 axes, Vector3 scale) {
  const int flat = (scale.x == 0) + (scale.y == 0) + (scale.z == 0);
  if (flat == 0) return axes;
  if (flat == 3) return glm::mat3(1);
  for (int i = 0; i < 3; ++i) {
    if (scale[i] != 0) axes[i] /= scale[i];
  }
  if (flat == 2) {  // any turn about the one axis left will do
    const int kept = scale.x != 0 ? 0 : scale.y != 0 ? 1 : 2;
    const Vector3 across = std::abs(axes[kept].x) < 0.9f ? Math::RIGHT : Math::UP;
    axes[(kept + 1) % 3] = Math::Normalized(glm::cross(axes[kept], across));
    axes[(kept + 2) % 3] = glm::cross(axes[kept], axes[(kept + 1) % 3]);
    return axes;
  }
  const int lost = scale.x == 0 ? 0 : scale.y == 0 ? 1 : 2;
  axes[lost] = Math::Normalized(glm::cross(axes[(lost + 1) % 3], axes[(lost + 2) % 3]));
  return axes;
}

// Tools work out their matrices in floats and write them in few digits, so a matrix is taken for a translation, a
// rotation and a scale where its axes, their lengths divided out, are square to within a cosine of 1e-4 (0.006 degrees,
// far above what floats and six digits get wrong and far below what shows), and its last row is 0, 0, 0, 1 to within as
// much. Comparing each pair of axes against the product of their lengths divides out the scale, and lets an axis that a
// scale of zero has emptied be square to any; doing so in doubles keeps the largest floats from overflowing. A mirror,
// with a negative determinant, is a pose like any other, with the scale of X negative.
constexpr double POSE_TOLERANCE = 1e-4;

bool IsPose(std::span<const double> numbers) {
  const auto axis = [&](int index) {
    return glm::dvec3(numbers[4 * index], numbers[4 * index + 1], numbers[4 * index + 2]);
  };
  for (int i = 0; i < 3; ++i) {
    if (std::abs(numbers[4 * i + 3]) > POSE_TOLERANCE) return false;
    const int j = (i + 1) % 3;
    const double lengths = glm::length(axis(i)) * glm::length(axis(j));
    if (std::abs(glm::dot(axis(i), axis(j))) > POSE_TOLERANCE * lengths) return false;
  }
  return std::abs(numbers[15] - 1) <= POSE_TOLERANCE;
}

NodePose SplitMatrix(std::span<const double> numbers, int node) {
  const auto column = [&](int index) { return Vector3(GltfFile::ReadNumbers(numbers.subspan(4 * index, 4), {})); };
  const glm::mat3 axes(column(0), column(1), column(2));
  const Vector3 position = column(3);
  if (!IsPose(numbers)) throw Error(Format("node {}'s matrix is not a translation, rotation and scale", node));
  Vector3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  const glm::mat3 turned = Unflattened(axes, scale);
  scale.x *= Math::Sign(glm::determinant(axes));
  const Quaternion rotation = Math::LookRotation(turned[2], turned[1]);
  return {position, {rotation.x, rotation.y, rotation.z, rotation.w}, scale};
}

// The description has been checked to give a matrix of 16 numbers, or parts of 3, 4 and 3, or neither.
NodePose ReadPose(const tinygltf::Node& node, int index) {
  if (!node.matrix.empty()) return SplitMatrix(node.matrix, index);
  return {GltfFile::ReadNumbers(node.translation, {}), GltfFile::ReadNumbers(node.rotation, {0, 0, 0, 1}),
          GltfFile::ReadNumbers(node.scale, Vector4(1))};
}

// Every node must be reachable by a path.
std::string UsableName(std::string name) {
  std::ranges::replace(name, '/', '_');
  if (name.find_first_not_of(".*") == std::string::npos || name.size() > LONGEST_NAME) name = "Node";
  return name;
}

// The format's nodes make trees, in which a node has one parent at most. The walk of a scene would make a node of two
// parents under the one that it reaches where the other is off the scene, as if that one did not hold it. Returns the
// parent of each node, or -1.
std::vector<int> CheckParents(const GltfFile& file) {
  std::vector<int> parents(file->nodes.size(), -1);
  for (size_t parent = 0; parent < file->nodes.size(); ++parent) {
    for (const int child : file->nodes[parent].children) {
      int& first = GltfFile::At(parents, child, "node");
      if (first != -1 && first != static_cast<int>(parent)) {
        throw Error(Format("node {} has two parents, node {} and node {}", child, first, parent));
      }
      first = static_cast<int>(parent);
    }
  }
  return parents;
}

// A scene's nodes are the roots of its trees. The walk of a scene reaches a root twice where a node on the scene holds
// it too, but where one off the scene holds it, the walk would take that node's child for a root.
void CheckRoots(const GltfFile& file, const std::vector<int>& parents) {
  for (size_t scene = 0; scene < file->scenes.size(); ++scene) {
    for (const int node : file->scenes[scene].nodes) {
      if (const int parent = GltfFile::At(parents, node, "node"); parent != -1) {
        throw Error(Format("node {} is a root of scene {} and a child of node {}", node, scene, parent));
      }
    }
  }
}

// The loader draws no skins, but where a file has one it must be whole: with joints, an inverse bind matrix for each,
// and every vertex's joints among them.
void CheckSkins(GltfFile& file) {
  for (size_t i = 0; i < file->skins.size(); ++i) {
    const tinygltf::Skin& skin = file->skins[i];
    if (skin.joints.empty()) throw Error(Format("skin {} has no joints", i));
    if (skin.inverseBindMatrices == -1) continue;
    const std::string what = Format("skin {}'s inverseBindMatrices are", i);
    file.CheckKind(skin.inverseBindMatrices, {{TINYGLTF_TYPE_MAT4}, GltfFile::FLOATS}, what);
    if (const size_t count = file->accessors[skin.inverseBindMatrices].count; count < skin.joints.size()) {
      throw Error(Format("skin {} has {} joints, but {} inverseBindMatrices", i, skin.joints.size(), count));
    }
  }
  const GltfFile::Kind joints = {
      {TINYGLTF_TYPE_VEC4},
      {{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, false}, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, false}}};
  std::unordered_map<int, uint32_t> largest;  // of each accessor of joints, read once however many nodes use it
  for (size_t node = 0; node < file->nodes.size(); ++node) {
    const int skin = file->nodes[node].skin, mesh = file->nodes[node].mesh;
    if (skin < 0 || mesh < 0) continue;
    const size_t count = GltfFile::At(file->skins, skin, "skin").joints.size();
    const std::vector<tinygltf::Primitive>& primitives = GltfFile::At(file->meshes, mesh, "mesh").primitives;
    for (size_t i = 0; i < primitives.size(); ++i) {
      for (const auto& [name, accessor] : primitives[i].attributes) {
        if (!name.starts_with("JOINTS_")) continue;
        const std::string what = Format("mesh {} primitive {}'s {}", mesh, i, name);
        file.CheckKind(accessor, joints, what + " is");
        const auto [known, isNew] = largest.try_emplace(accessor);
        if (isNew) known->second = file.ReadLargestIndex(accessor);
        if (known->second >= count) {
          throw Error(
              Format("{} names joint {}, but node {}'s skin {} has {} joints", what, known->second, node, skin, count));
        }
      }
    }
  }
}

class ModelBuilder {
 public:
  ModelBuilder(std::string_view bytes, const std::string& pathOnDisk)
      : _file(bytes),
        _textures(ReadGltfTextures(_file)),
        _materials(ReadGltfMaterials(_file, _textures)),
        _meshes(ReadGltfMeshes(_file, pathOnDisk)),
        _objects(_file->nodes.size()) {}

  void Build(SceneObject& root) {
    const std::vector<int> parents = CheckParents(_file);
    CheckSkins(_file);
    const tinygltf::Scene& scene = GltfFile::At(_file->scenes, std::max(0, _file->defaultScene), "scene");
    for (const int node : scene.nodes) AddNode(node, root, 1);
    CheckRoots(_file, parents);

    _clips = ReadGltfClips(_file, _objects);
    if (_clips.empty()) return;
    const auto list = std::make_shared<ClipList>();
    list->clips = _clips;
    root.AddComponent<ModelClips>().list = list;
    for (SceneObject* top : root.Children()) top->AddComponent<ModelClips>().list = list;
  }

  std::vector<std::shared_ptr<Asset>> Assets() const {
    std::vector<std::shared_ptr<Asset>> assets;
    const auto add = [&](const auto& list) { assets.insert(assets.end(), list.begin(), list.end()); };
    add(_textures);
    add(_materials);
    add(_meshes);
    add(_clips);
    return assets;
  }

 private:
  void AddNode(int index, SceneObject& parent, int depth) {
    const tinygltf::Node& node = GltfFile::At(_file->nodes, index, "node");
    if (_objects[index]) throw Error(Format("node {} is in the hierarchy twice", index));
    if (depth > DEEPEST_NODE) throw Error("its hierarchy is too deep");
    const std::string name = _siblingNames[&parent].Claim(UsableName(node.name), index);
    SceneObject& object = World::Current().CreateOutside(name, &parent);
    _objects[index] = &object;

    const NodePose pose = ReadPose(node, index);
    const Vector4 rotation = GltfSpace::ToRotation(pose.rotation);
    object.SetLocalPosition(GltfSpace::ToVector(pose.position));
    object.SetLocalRotation({rotation.w, rotation.x, rotation.y, rotation.z});
    object.SetLocalScale(pose.scale);

    if (node.mesh >= 0) AddRenderer(object, node.mesh);
    for (const int child : node.children) AddNode(child, object, depth + 1);
  }

  void AddRenderer(SceneObject& object, int mesh) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(GltfFile::At(_meshes, mesh, "mesh"));
    Renderer::Materials materials;
    for (const tinygltf::Primitive& primitive : _file->meshes[mesh].primitives) {
      materials.push_back(primitive.material < 0 ? _plain : GltfFile::At(_materials, primitive.material, "material"));
    }
    renderer.SetSharedMaterials(std::move(materials));
  }

  GltfFile _file;
  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<std::shared_ptr<Mesh>> _meshes;
  std::vector<SceneObject*> _objects;
  std::unordered_map<SceneObject*, GltfNames> _siblingNames;  // of each parent's children
  std::vector<std::shared_ptr<AnimationClip>> _clips;
  std::shared_ptr<Material> _plain = std::make_shared<Material>();
};

}  // namespace

Resources::Model DecodeGltfModel(std::string_view bytes, const std::string& pathOnDisk) {
  ModelBuilder builder(bytes, pathOnDisk);
  SceneObject& root = World::Current().CreateOutside("Model");
  try {
    builder.Build(root);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return {root, builder.Assets()};
}
