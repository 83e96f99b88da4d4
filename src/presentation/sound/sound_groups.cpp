/*
 * Draws a clip from a group, copies an effect's settings to an audio source and finds the mixer
 * parameter behind a channel's volume.
 */
#include "presentation/sound/sound_groups.h"

#include "platform/geometry/random.h"

std::shared_ptr<AudioClip> SoundGroup::GetClip() const {
  return audioClips.empty() ? nullptr : audioClips[Random::Int(0, std::ssize(audioClips))];
}

void SoundFacadeSoundEffectInfo::ApplyTo(AudioSource& source) const {
  source.volume = volume;
  source.pitch = pitch;
  source.pan = pan;
  source.spatialBlend = space;
  source.dopplerLevel = dopplerLevel;
  source.spread = spread;
  source.reverbZoneMix = reverbZoneMix;
  source.rolloffMode = rolloffMode;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
}

const std::string& SoundFacadeChannel::Parameter() const {
  // A name of the channel's own wins; with neither name nor mixer the result is empty.
  return mixerVolumeControlParameterName.empty() && mixer ? mixer->volumeParameter : mixerVolumeControlParameterName;
}
