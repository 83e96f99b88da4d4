/*
 * Shows an outfit as a fresh hanger copy or by switching parts and materials.
 */
#include "story/princess/dress.h"

#include "core/util/scene_extensions.h"
#include "platform/render/renderer.h"
#include "story/princess/outfit.h"
#include "story/story_spawning.h"

void Dress::SetOutfit(const Outfit& outfit) {
  if (_isHangar) {
    // Removed even if no new hanger follows, so an outfit without a prefab leaves the place empty.
    Extensions::hardDestroySceneObject(_hangarObject);
    if (outfit._hangarPrefab) _hangarObject = StorySpawning::Attach(*outfit._hangarPrefab, Owner());
    return;
  }
  // TROUSERS matches neither test, which hides both objects.
  _ballgownObject->SetActive(outfit._legs == Legs::BALLGOWN);
  _skirtObject->SetActive(outfit._legs == Legs::SKIRT);
  ChangeDressMaterial(outfit._outfitMaterial);
}

void Dress::ChangeDressMaterial(const std::shared_ptr<Material>& material) {
  for (const Handle<Renderer>& renderer : _dressRenderersToSwitch) renderer->SetSharedMaterial(material);
}
