#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/geometry/shapes.h"
#include "platform/render/material.h"

// The textures that one shader draws, the atlases that they are packed into, and the materials that show those.
// Textures are told apart by name alone, and the first of a name wins. A TextureAtlaser owns it.
struct AtlasShaderType {
  using Textures = OrderedMap<std::string, std::shared_ptr<Texture>>;

  // The one shader whose large textures can have an atlas of their own.
  static constexpr std::string_view DIFFUSE_NAME = "Diffuse";

  void AddTexture(std::shared_ptr<Texture> texture, int largeTextureThreshold, bool seperateLargeDiffuseTextures,
                  bool debug);
  // Gives the main atlas, which is blank when it has nothing to hold.
  std::shared_ptr<Texture> GenerateAtlases(int textureSize, int padding, bool debug);
  // A copy in which each area's edge pixels are repeated `pad` pixels outwards, so that filtering does not reach its
  // neighbours. The corners of the gutter stay as they are.
  static std::shared_ptr<Texture> FilterTexturePadding(const Texture& source, int pad, std::span<const Rect> uvs);

  std::string shaderName;
  Textures textureList;
  Textures largeTextureList;
  std::shared_ptr<Texture> packedTexture;
  std::shared_ptr<Texture> largeTexture;
  std::vector<Rect> packedUVs;  // in the order of the lists
  std::vector<Rect> largePackedUVs;
  OrderedMap<std::string, Rect> UVRectLookup;  // for both atlases
  std::shared_ptr<Material> generatedMaterial;
  std::shared_ptr<Material> generatedLargeMaterial;

 private:
  std::shared_ptr<Texture> Pack(const Textures& textures, std::vector<Rect>& areas, int textureSize, int padding,
                                bool debug);
};
