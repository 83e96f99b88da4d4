/*
 * Looks up the sound facade on each call and keeps no handle to it, so a request that comes too
 * early is dropped, not queued, and later ones work once the facade is there.
 */
#include "story/story_sounds.h"

#include "presentation/sound/sound_facade.h"

namespace StorySounds {

void Play(std::string_view soundGroup, float delay) {
  const Handle<SoundFacade> sound = SoundFacade::_pInstance();
  if (sound && !soundGroup.empty()) sound->PlayOneShotSFX(soundGroup, delay);
}

void PlayMusic(std::string_view musicGroup, float crossFadeTime) {
  const Handle<SoundFacade> sound = SoundFacade::_pInstance();
  if (sound && !musicGroup.empty()) sound->PlayMusic(musicGroup, crossFadeTime);
}

}  // namespace StorySounds
