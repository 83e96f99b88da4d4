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

void PrincessHair::SetColourIndex(int newColourIndex) {
  const auto& materials = PrincessManager::_pInstance()->_hairMaterials;
  newColourIndex = Math::Clamp(newColourIndex, 0, static_cast<int>(materials.size()) - 1);
  if (std::exchange(_colourIndex, newColourIndex) == newColourIndex) return;

  const std::shared_ptr<Material>& material = materials.at(_colourIndex);
  for (const HairInstance& hair : *PrincessManager::_hairInstances) {
    if (hair._type == _type) hair.SetMaterial(material);
  }
  _onHairMaterialChanged.Raise(material);
}
