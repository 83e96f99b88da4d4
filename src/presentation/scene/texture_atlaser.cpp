/*
 * Rebuilds the meshes under the chosen objects so that those sharing a shader can share a
 * material. GenerateMeshes runs the stages over many frames: GatherTextures fills shaderTypes,
 * GenerateMaterials packs the atlases, and ReplaceMesh regroups each mesh through TryAddSubmesh
 * and makes the copies with CombineMeshes. The order matters, because TryAddSubmesh looks up the
 * areas and materials that the earlier stages left in shaderTypes. Batching comes last, when all
 * copies are in place.
 */
#include "presentation/scene/texture_atlaser.h"

#include <algorithm>
#include <numeric>

#include "platform/base/log.h"
#include "platform/collision/mesh_collider.h"
#include "platform/scene/scene.h"

namespace {

// The shaders that can be atlased, and what draws their atlases.
struct Replacement {
  std::string_view source;
  std::string_view tiling;
  std::string_view notTiling;
};

// Serves only as a key in Groups. shaderTypes has no such entry, so ReplaceMesh turns it back into
// the Diffuse name before the lookup.
constexpr std::string_view LARGE_DIFFUSE_KEY = "DiffuseLARGE";
constexpr std::string_view REPLACEMENT_DIFFUSE_NAME = "Custom/TextureAtlas/Diffuse";
constexpr std::string_view ALPHA_NAME = "Transparent/Diffuse";
constexpr std::string_view REPLACEMENT_ALPHA_NAME = "Custom/TextureAtlas/Transparent Diffuse";
constexpr std::string_view REPLACEMENT_ALPHA_NAME_NOTILE = "Custom/TextureAtlas/Transparent Diffuse No Tiling";
constexpr std::string_view MOB_ADDITIVE_NAME = "Mobile/Particles/Additive";
constexpr std::string_view REPLACEMENT_ADDITIVE_NAME = "Custom/TextureAtlas/Additive";
constexpr std::string_view REPLACEMENT_ADDITIVE_NAME_NOTILE = MOB_ADDITIVE_NAME;
constexpr std::string_view CUSTOM_UNLIT_NOBACKFACE_NAME = "Custom/UnlitNoBackfaceCull";
constexpr std::string_view REPLACEMENT_CUSTOM_UNLIT_NOBACKFACE_NAME = CUSTOM_UNLIT_NOBACKFACE_NAME;

// The first and last rows name the same shader twice, so dontTileTransparentTextures makes no
// difference to them.
constexpr Replacement REPLACEMENTS[] = {
    {AtlasShaderType::DIFFUSE_NAME, REPLACEMENT_DIFFUSE_NAME, REPLACEMENT_DIFFUSE_NAME},
    {ALPHA_NAME, REPLACEMENT_ALPHA_NAME, REPLACEMENT_ALPHA_NAME_NOTILE},
    {MOB_ADDITIVE_NAME, REPLACEMENT_ADDITIVE_NAME, REPLACEMENT_ADDITIVE_NAME_NOTILE},
    {CUSTOM_UNLIT_NOBACKFACE_NAME, REPLACEMENT_CUSTOM_UNLIT_NOBACKFACE_NAME, REPLACEMENT_CUSTOM_UNLIT_NOBACKFACE_NAME},
};

// Needs an exact match of the name, and gives null for a shader that cannot be atlased.
const Replacement* FindReplacement(std::string_view shaderName) {
  const Replacement* found = std::ranges::find(REPLACEMENTS, shaderName, &Replacement::source);
  return found == std::end(REPLACEMENTS) ? nullptr : found;
}

std::shared_ptr<Material> MakeMaterial(std::string name, const Shader& shader, std::shared_ptr<Texture> texture) {
  const auto material = std::make_shared<Material>(shader);
  material->SetName(std::move(name));
  material->SetMainTexture(std::move(texture));
  return material;
}

// With a vertex of its own for every corner, and without colours.
MeshData ExtractSubmesh(const MeshData& mesh, size_t submesh) {
  const std::vector<uint32_t>& indices = mesh.submeshes[submesh];
  MeshData part;
  const auto extract = [&](auto MeshData::*values) {
    // What the mesh lacks stays empty in the part too.
    if ((mesh.*values).empty()) return;
    for (const uint32_t index : indices) (part.*values).push_back((mesh.*values)[index]);
  };
  extract(&MeshData::positions);
  extract(&MeshData::normals);
  extract(&MeshData::tangents);
  extract(&MeshData::uvs);
  extract(&MeshData::lightmapUvs);

  // The indices 0, 1, 2, 2, 1, 3 give six vertices, numbered 0 to 5. As no vertex is shared any
  // more, AddressAtlas can change one submesh's coordinates without touching another's.
  std::vector<uint32_t>& corners = part.submeshes.emplace_back(indices.size());
  std::iota(corners.begin(), corners.end(), 0);
  return part;
}

// A tiling shader keeps the coordinates and gets the area through the vertex colour, in the order
// width, x, y, height. Otherwise the coordinates are moved into the area: with its corner at (0.5,
// 0) and a size of (0.25, 0.25), (1, 0.5) becomes (0.75, 0.125).
void AddressAtlas(MeshData& part, const Rect& area, const Shader& shader) {
  part.uvs.resize(part.positions.size());
  if (shader.tilesAtlas) {
    part.colors.assign(part.positions.size(), Color(area.width, area.x, area.y, area.height));
  } else {
    for (Vector2& uv : part.uvs) uv = uv * area.Size() + area.Min();
  }
}

}  // namespace

void TextureAtlaser::UpdatePercentComplete(float percent) {
  _percentComplete = percent;
  _isDirty = true;
}

Routine TextureAtlaser::GenerateMeshes() {
  Owner().SetPosition(Math::ZERO);
  // A copy, since frames pass between the stages and the public list may change meanwhile. The
  // objects can vanish too, so each handle is tested again before use.
  const std::vector<Handle<SceneObject>> roots = objectsToAtlas;
  for (const Handle<SceneObject>& root : roots) {
    if (root) GatherTextures(*root);
  }
  co_await NextFrame{};

  for (auto& [shaderName, type] : shaderTypes) GenerateMaterials(type);
  co_await NextFrame{};

  for (size_t i = 0; i < roots.size(); ++i) {
    co_await NextFrame{};
    if (!roots[i]) continue;
    // Taken before this root's first copy is made, so those copies do not turn up as sources.
    const std::vector<Handle<MeshRenderer>> sources = roots[i]->GetComponentsInChildren<MeshRenderer>();
    for (size_t k = 0; k < sources.size(); ++k) {
      // Every root has an equal share, however many meshes it holds. With two roots, the first of
      // four meshes under the second gives 100 * (1 + 0.25) / 2 = 62.5.
      UpdatePercentComplete(100 * (i + (k + 1.0f) / sources.size()) / roots.size());
      co_await NextFrame{};
      if (sources[k]) ReplaceMesh(*sources[k]);
    }
  }
  co_await NextFrame{};

  MeshRenderer::BatchStatically(Owner());
  co_await Seconds{1};
  Log::Message("Texture Atlaser has completed atlasing the scene");
  UpdatePercentComplete(100);
}

void TextureAtlaser::GatherTextures(SceneObject& root) {
  for (const Handle<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
      // Because unknown shaders are passed over here, every entry of shaderTypes has a
      // Replacement, and GenerateMaterials can use it unchecked.
      if (!material || !material->MainTexture() || !FindReplacement(material->GetShader().name)) continue;
      const std::string shaderName(material->GetShader().name);
      ShaderType& type = shaderTypes[shaderName];
      // Has to be set before AddTexture, which compares it with the Diffuse name to choose the
      // list.
      type.shaderName = shaderName;
      type.AddTexture(material->MainTexture(), largeTextureThreshold, seperateLargeDiffuseTextures,
                      debugOutputTextureNames);
    }
  }
}

void TextureAtlaser::GenerateMaterials(ShaderType& type) const {
  const std::shared_ptr<Texture> atlas = type.GenerateAtlases(maxTextureSize, padding, debugOutputTextureNames);
  const Replacement& replacement = *FindReplacement(type.shaderName);
  // The replacement shader must exist under its name, as the result is dereferenced at once.
  const Shader& shader = *Shader::Find(dontTileTransparentTextures ? replacement.notTiling : replacement.tiling);

  // A lone texture is used directly instead of its atlas. TryAddSubmesh makes the matching choice
  // and leaves the coordinates alone, so the two conditions must change together.
  type.generatedMaterial = MakeMaterial("generated_" + type.shaderName, shader,
                                        type.textureList.size() == 1 ? type.textureList.begin()->second : atlas);
  if (seperateLargeDiffuseTextures) {
    // Has no texture when the type has no large ones, but then no submesh is given this material.
    type.generatedLargeMaterial = MakeMaterial("largegenerated_" + type.shaderName, shader, type.largeTexture);
  }
}

void TextureAtlaser::ReplaceMesh(MeshRenderer& source) {
  if (!source.SharedMesh()) return;
  const MeshData& mesh = source.SharedMesh()->Data();
  const Renderer::Materials& materials = source.SharedMaterials();
  // Submesh i is drawn with material i, so the two counts have to agree.
  if (materials.size() != mesh.submeshes.size()) {
    return Log::Error(Format("Object: {} has a different number of materials({}) to submeshes ({}) ignoring",
                             source.Name(), materials.size(), mesh.submeshes.size()));
  }

  Groups groups;
  bool isWhole = true;
  // Goes on after a failure, so that every unknown shader in the mesh is logged. The groups
  // gathered so far are then dropped.
  for (size_t i = 0; i < materials.size(); ++i) isWhole &= TryAddSubmesh(mesh, i, materials[i].get(), groups);
  if (!isWhole) return Log::Warning(source.Name() + " was not disabled -- source mesh has unknown shader type");

  // Makes one copy for each group: a mesh with two small Diffuse submeshes and one transparent
  // submesh ends up as two copies.
  for (auto& [key, geometry] : groups) {
    const bool isLargeTex = key == LARGE_DIFFUSE_KEY;
    CombineMeshes(source.Owner(), isLargeTex ? AtlasShaderType::DIFFUSE_NAME : key, std::move(geometry), isLargeTex);
  }
  // Only the renderer is switched off; the source object itself stays active.
  source.SetEnabled(false);
}

bool TextureAtlaser::TryAddSubmesh(const MeshData& mesh, size_t submesh, const Material* material,
                                   Groups& groups) const {
  if (!material) return false;
  const ShaderType* type = shaderTypes.Find(std::string(material->GetShader().name));
  if (!type) {
    Log::Message(Format("Unknown Shader Name: {}", material->GetShader().name));
    return false;
  }
  const std::shared_ptr<Texture>& texture = material->MainTexture();
  // Found by name, so a texture that was not gathered, such as one assigned since then, makes the
  // whole mesh stay as it is.
  const Rect* area = texture ? type->UVRectLookup.Find(texture->Name()) : nullptr;
  if (!area) return false;

  const bool isLarge = type->largeTextureList.Contains(texture->Name());
  const std::shared_ptr<Material>& generated = isLarge ? type->generatedLargeMaterial : type->generatedMaterial;
  MeshData part = ExtractSubmesh(mesh, submesh);
  // A main texture that has no company is drawn as it is.
  if (isLarge || type->textureList.size() > 1) AddressAtlas(part, *area, generated->GetShader());
  // Large and small Diffuse geometry need different materials, and so go under different keys.
  groups[isLarge ? std::string(LARGE_DIFFUSE_KEY) : type->shaderName].Append(part);
  return true;
}

void TextureAtlaser::CombineMeshes(SceneObject& source, std::string_view shaderName, MeshData geometry,
                                   bool isLargeTex) {
  const ShaderType& type = *shaderTypes.Find(std::string(shaderName));
  // The copy gets a single material, so its geometry has to be a single submesh.
  geometry.MergeSubmeshes();
  const auto mesh = std::make_shared<Mesh>(std::move(geometry));
  mesh->SetName("generated_" + source.Name());

  SceneObject& copy = CopyWithoutChildren(source);
  if (const auto collider = copy.GetComponent<MeshCollider>(); collider && removeMeshColliders) collider->DestroyNow();
  // It would set about copying again.
  if (const auto atlaser = copy.GetComponent<TextureAtlaser>()) atlaser->DestroyNow();
  MeshRenderer& renderer = *copy.GetComponent<MeshRenderer>();
  renderer.SetSharedMesh(mesh);
  renderer.SetSharedMaterials({isLargeTex ? type.generatedLargeMaterial : type.generatedMaterial});

  copy.SetPose(source.Position(), source.Rotation());
  // The copy goes under this object and not under the source's parent, so it takes the source's
  // world scale instead of its local one.
  copy.SetLocalScale(source.WorldScale());
  copy.SetParent(Owner());
}
