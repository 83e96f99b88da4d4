/*
 * Places the new instance at the named object, or at the loader if that name finds nothing.
 */
#include "presentation/pools/prefab_loader.h"

#include "platform/scene/scene.h"

void PrefabLoader::OnSignal() {
  if (!prefab) return;
  const Handle<SceneObject> found = spawnPoint.empty() ? nullptr : Scene::FindObject(spawnPoint);
  const SceneObject& place = found ? *found : Owner();
  Instantiate(*prefab, place.Position(), place.Rotation());
}
