#include "story/princess/princess_hair.h"

#include "platform/render/renderer.h"
#include "story/princess/princess_manager.h"

bool IsHairMaterial(const Material& material) { return material.Name().starts_with("wig"); }

void HairInstance::SetMaterial(const std::shared_ptr<Material>& material) const {
  for (const Handle<Renderer>& renderer : _renderers) {
    if (!renderer) continue;
    const std::shared_ptr<Material> present = renderer->SharedMaterial();
    if (!present || IsHairMaterial(*present)) renderer->SetSharedMaterial(material);
  }
}

// Every style of the type takes the colour, and so does the wig of each in the cabinet: whichever of them she puts on
// next, she wears the colour that the child chose.
void PrincessHair::SetColourIndex(int newColourIndex) {
  PrincessManager& manager = *PrincessManager::_pInstance();
  newColourIndex = Math::Clamp(newColourIndex, 0, static_cast<int>(manager._hairMaterials.size()) - 1);
  if (newColourIndex == _colourIndex) return;

  const std::shared_ptr<Material>& material = manager._hairMaterials.at(newColourIndex);
  for (const HairInstance& hair : *PrincessManager::_hairInstances) {
    if (hair._type == _type) hair.SetMaterial(material);
  }
  for (PrincessHair& style : manager._hairs) {
    if (style._type == _type && std::exchange(style._colourIndex, newColourIndex) != newColourIndex) {
      style._onHairMaterialChanged.Raise(material);
    }
  }
}
