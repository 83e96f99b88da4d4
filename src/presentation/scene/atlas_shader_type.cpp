/*
 * Sorts one shader's textures into a main and a large list, packs each list into an atlas and
 * records where every texture landed. AddTexture fills the lists, then GenerateAtlases runs Pack
 * on them, and Pack sends the raw atlas through FilterTexturePadding. A texture added after
 * packing has no entry in UVRectLookup until the atlases are generated again.
 */
#include "presentation/scene/atlas_shader_type.h"

#include "platform/base/log.h"
#include "platform/render/texture_packing.h"

namespace {

// minX and minY lie inside the area, maxX and maxY just past it. In an atlas 64 pixels wide, an
// area from 0.25 to 0.5 covers columns 16 to 31; with a pad of 2, columns 15 and 14 repeat column
// 16, and 32 and 33 repeat column 31.
void BleedEdges(Texture& atlas, int pad, const Rect& area) {
  const Vector2 low = area.Min() * atlas.Size(), high = area.Max() * atlas.Size();
  const int minX = Math::TruncateToInt(low.x), maxX = Math::TruncateToInt(high.x);
  const int minY = Math::TruncateToInt(low.y), maxY = Math::TruncateToInt(high.y);
  const int endX = minX + Math::TruncateToInt(high.x - low.x), endY = minY + Math::TruncateToInt(high.y - low.y);

  // What falls outside the atlas is not written.
  for (int step = 0; step < pad; ++step) {
    for (int x = minX; x < endX; ++x) {
      atlas.SetPixel(x, minY - 1 - step, atlas.GetPixel(x, minY));
      atlas.SetPixel(x, maxY + step, atlas.GetPixel(x, maxY - 1));
    }
    for (int y = minY; y < endY; ++y) {
      atlas.SetPixel(minX - 1 - step, y, atlas.GetPixel(minX, y));
      atlas.SetPixel(maxX + step, y, atlas.GetPixel(maxX - 1, y));
    }
  }
}

}  // namespace

void AtlasShaderType::AddTexture(std::shared_ptr<Texture> texture, int largeTextureThreshold,
                                 bool seperateLargeDiffuseTextures, bool debug) {
  if (!texture) return Log::Error("A null texture was passed into AddTexture()");
  const std::string& name = texture->Name();
  if (debug) {
    Log::Message("Adding Texture: " + name);
    texture->GetPixel(0, 0);  // so that one that cannot be unpacked fails right after its name
  }
  // Both lists are checked because they share UVRectLookup, which holds one area for a name.
  if (textureList.Contains(name) || largeTextureList.Contains(name)) return;
  // shaderName must be set before this call. Only the width counts: at a threshold of 512, a
  // 512x64 texture is large and a 256x1024 one is not.
  const bool isLarge =
      seperateLargeDiffuseTextures && texture->Width() >= largeTextureThreshold && shaderName == DIFFUSE_NAME;
  (isLarge ? largeTextureList : textureList)[name] = texture;
}

std::shared_ptr<Texture> AtlasShaderType::GenerateAtlases(int textureSize, int padding, bool debug) {
  if (textureList.empty()) {
    Log::Warning("No textures were packed for shader: " + shaderName);
    packedTexture = std::make_shared<Texture>(textureSize, textureSize);
  } else {
    packedTexture = Pack(textureList, packedUVs, textureSize, padding, debug);
  }
  if (!largeTextureList.empty()) largeTexture = Pack(largeTextureList, largePackedUVs, textureSize, padding, debug);
  return packedTexture;
}

std::shared_ptr<Texture> AtlasShaderType::FilterTexturePadding(const Texture& source, int pad,
                                                               std::span<const Rect> uvs) {
  const auto result = std::make_shared<Texture>(source);
  result->SetHasMipmaps(true);
  for (const Rect& area : uvs) BleedEdges(*result, pad, area);
  return result;
}

std::shared_ptr<Texture> AtlasShaderType::Pack(const Textures& textures, std::vector<Rect>& areas, int textureSize,
                                               int padding, bool debug) {
  std::vector<std::shared_ptr<Texture>> inOrder;
  for (const auto& [name, texture] : textures) {
    if (debug) Log::Message("Packing: " + name);
    inOrder.push_back(texture);
  }
  Texture atlas;
  areas = PackTextures(atlas, inOrder, padding, textureSize);
  // Relies on both loops visiting the map in the same order, so that areas[i] belongs to the i-th
  // texture.
  for (size_t i = 0; const auto& [name, texture] : textures) UVRectLookup[name] = areas[i++];
  // Neighbours share the gutter, so each fills half of it: a padding of 4 gives 2 pixels to either
  // side.
  return FilterTexturePadding(atlas, padding / 2, areas);
}
