#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "story/unlockables/unlockables.h"

enum class Legs { BALLGOWN, SKIRT, TROUSERS };
VELTO_ENUM(Legs, BALLGOWN, SKIRT, TROUSERS)

// One dress, as it is worn and as it hangs on the rack.
struct Outfit {
  Legs _legs = Legs::BALLGOWN;
  std::shared_ptr<Material> _outfitMaterial;
  Handle<SceneObject> _hangarPrefab;

  VELTO_RECORD(Outfit, _legs, _outfitMaterial, _hangarPrefab)
};

// An outfit that is on offer only once its item is unlocked.
struct DressLock {
  Unlockables _lock{};
  Outfit _dress;

  VELTO_RECORD(DressLock, _lock, _dress)
};
