#pragma once

#include <utility>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "presentation/scene/atlas_shader_type.h"

// Saves draw calls while the game runs. From its waking on, it packs the textures of the meshes under some objects into
// an atlas for each shader, replaces one mesh in each frame by a copy under its own object, and batches the copies.
// Of a material only the shader and the texture carry over. A mesh that cannot be replaced whole stays as it is.
class TextureAtlaser : public Component {
 public:
  using ShaderType = AtlasShaderType;

  const OrderedMap<std::string, ShaderType>& ShaderTypes() const { return shaderTypes; }
  // True once for each change of the progress.
  bool Dirty() { return std::exchange(_isDirty, false); }
  float GetPercentComplete() const { return _percentComplete; }
  void UpdatePercentComplete(float percent);

  std::vector<Handle<SceneObject>> objectsToAtlas;
  int maxTextureSize = 1024;
  int padding = 4;  // pixels between textures
  bool seperateLargeDiffuseTextures = false;
  int largeTextureThreshold = 512;  // a width
  // For every shader but the opaque one: texture coordinates lead straight into the atlas, and so cannot repeat.
  bool dontTileTransparentTextures = true;
  bool removeMeshColliders = false;  // from the copies
  bool debugOutputTextureNames = false;

 protected:
  void OnCreated() override { StartRoutine(GenerateMeshes()); }

 private:
  // The geometry of one mesh, by shader name, or "DiffuseLARGE" for what the large atlas draws.
  using Groups = OrderedMap<std::string, MeshData>;

  Routine GenerateMeshes();
  void GatherTextures(SceneObject& root);
  void GenerateMaterials(ShaderType& type) const;
  void ReplaceMesh(MeshRenderer& source);
  bool TryAddSubmesh(const MeshData& mesh, size_t submesh, const Material* material, Groups& groups) const;
  void CombineMeshes(SceneObject& source, std::string_view shaderName, MeshData geometry, bool isLargeTex);

  OrderedMap<std::string, ShaderType> shaderTypes;
  float _percentComplete = 0;
  bool _isDirty = true;

  VELTO_REFLECT(TextureAtlaser, Component, objectsToAtlas, maxTextureSize, padding, seperateLargeDiffuseTextures,
                largeTextureThreshold, dontTileTransparentTextures, removeMeshColliders, debugOutputTextureNames)
};
