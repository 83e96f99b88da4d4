#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/geometry/vector.h"

class SceneObject;
struct SoundFacadeSoundEffectInfo;

// Called once, when the sound has played out or was stopped; never when another play takes the sound over or modifies
// it.
using SoundCompletion = std::function<void(const SoundFacadeSoundEffectInfo&)>;

// Free text for the queries and stops. None is not the same as "": it matches the sounds that were given no tag.
using SoundTag = std::optional<std::string>;

// One call to play an effect. It lasts only for that call.
struct SoundRequest {
  std::string_view soundGroupID;
  Vector3 location;
  Handle<SceneObject> followTarget;
  float delay = 0;  // in real seconds
  SoundCompletion onCompleted;
  SoundTag tagName;
  std::string_view spawnBehaviour;
};
