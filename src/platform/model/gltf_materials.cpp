/*
 * Turns a glTF file's textures, then its materials, into shared objects. Both lists keep the
 * file's order, one entry for each source, because a material names its texture by index into the
 * list that the first function returned.
 */
#include "platform/model/gltf_assets.h"
#include "platform/model/gltf_budget.h"
#include "platform/model/gltf_file.h"
#include "platform/render/srgb.h"

namespace {

// Anything but OPAQUE counts as transparent, MASK as well as BLEND: a BLEND material with the
// unlit extension gets "Transparent/Unlit". The name "Shadow" matters only on a material that is
// not opaque.
const Shader& ChooseShader(const tinygltf::Material& source) {
  const bool isOpaque = source.alphaMode == "OPAQUE";
  if (!isOpaque && source.name == "Shadow") return *Shader::Find("Shadow");
  const std::string lighting = source.extensions.contains(GltfFile::UNLIT_EXTENSION) ? "Unlit" : "Diffuse";
  return *Shader::Find(isOpaque ? lighting : "Transparent/" + lighting);
}

}  // namespace

std::vector<std::shared_ptr<Texture>> ReadGltfTextures(GltfFile& file) {
  std::vector<std::shared_ptr<Texture>> textures;
  size_t pixels = 0;
  for (const tinygltf::Texture& source : file->textures) {
    Texture& texture = *textures.emplace_back(Texture::Decode(file.ReadImage(source.source)));
    // A picture stays packed until it is drawn, when it costs the size that its header claims.
    pixels += size_t(texture.Width()) * texture.Height();
    // The sum runs over textures, so a picture that two of them use counts twice.
    if (pixels > GltfBudget::PIXELS) throw Error("its pictures are too large");
    texture.SetName(file->images[source.source].name);
    // Only wrapS decides, for both directions. A texture without a sampler has -1 here and
    // repeats, as glTF has it; mirrored repeat also becomes plain repeat.
    const bool clamps = source.sampler >= 0 && GltfFile::At(file->samplers, source.sampler, "sampler").wrapS ==
                                                   TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    texture.SetWrapMode(clamps ? Texture::Wrap::CLAMP : Texture::Wrap::REPEAT);
  }
  return textures;
}

std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfFile& file,
                                                         std::span<const std::shared_ptr<Texture>> textures) {
  std::vector<std::shared_ptr<Material>> materials;
  for (const tinygltf::Material& source : file->materials) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    Material& material = *materials.emplace_back(std::make_shared<Material>(ChooseShader(source)));
    material.SetName(source.name);
    material.SetDoubleSided(source.doubleSided);
    material.SetMainColor(Srgb::FromLinear(GltfFile::ReadNumbers(surface.baseColorFactor, Vector4(1))));
    // An emissive factor has three numbers, so the alpha of 1 comes from the second argument.
    material.SetGlow(Srgb::FromLinear(GltfFile::ReadNumbers(source.emissiveFactor, {0, 0, 0, 1})));
    if (const int texture = surface.baseColorTexture.index; texture >= 0) {
      material.SetMainTexture(GltfFile::At(textures, texture, "texture"));
    }
  }
  return materials;
}
