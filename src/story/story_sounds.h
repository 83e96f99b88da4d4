#pragma once

#include <string_view>

#include "core/data/global_defines.h"

namespace GlobalDefines = GameDefines::GlobalDefines;

// The story's two ways of making a noise. Both are silent for an empty name, and until the sound service has started.
//
//   StorySounds::Play(GlobalDefines::SFX_THUD);
namespace StorySounds {

void Play(std::string_view soundGroup, float delay = 0);
// Music that is playing already goes on.
void PlayMusic(std::string_view musicGroup, float crossFadeTime);

}  // namespace StorySounds
