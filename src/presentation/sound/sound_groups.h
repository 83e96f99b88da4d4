#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

// What a scene tells the SoundFacade about its music, effects and channels. The facade owns these records.

// Clips that go by one name, of which each play draws one. A group without a name takes that of its first clip.
struct SoundGroup {
  // Null when there are none.
  std::shared_ptr<AudioClip> GetClip() const;

  std::vector<std::shared_ptr<AudioClip>> audioClips;
  float volume = 1;
  float pan = 0;

  VELTO_RECORD(SoundGroup, audioClips, volume, pan)
};

struct SoundFacadeMusicInfo : SoundGroup {
  std::string musicGroupName;

  VELTO_REFLECT(SoundFacadeMusicInfo, SoundGroup, musicGroupName)
};

struct SoundFacadeSoundEffectInfo : SoundGroup {
  // Everything but the clip and the mixer group.
  void ApplyTo(AudioSource& source) const;

  std::string soundGroupName;
  std::shared_ptr<AudioMixerGroup> mixer;  // that of a channel; the first channel's when left out
  int poolPriority = 0;                    // when the pool is full, it takes over a sound of lower priority
  float pitch = 1;
  float space = 0;                         // the spatial blend
  float ignoreRetriggerThreshold = 0.01f;  // not used
  float reverbZoneMix = 1;
  float dopplerLevel = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::LOGARITHMIC;
  float minDistance = 1;
  float spread = 0;
  float maxDistance = 500;

  VELTO_REFLECT(SoundFacadeSoundEffectInfo, SoundGroup, soundGroupName, mixer, poolPriority, pitch, space,
                ignoreRetriggerThreshold, reverbZoneMix, dopplerLevel, rolloffMode, minDistance, spread, maxDistance)
};

// A mixer group of effects that can be turned down or muted together. It goes by the group's name.
class SoundFacadeChannel {
 public:
  bool _pMuted() const { return _muted; }
  void _pMuted(bool isMuted) { _muted = isMuted; }

  float GetVolumeDb() const { return AudioMixer::Decibels(Parameter()); }
  void SetVolumeDb(float decibels) { AudioMixer::SetDecibels(Parameter(), decibels); }
  // Linear in decibels, not in amplitude: 0.5 is -40 dB.
  void SetVolumeScalar(float scalar) { SetVolumeDb(Math::Lerp(AudioMixer::SILENT_DECIBELS, 0, scalar)); }

  std::shared_ptr<AudioMixerGroup> mixer;
  std::string mixerVolumeControlParameterName;  // the group's own parameter when left out

 private:
  const std::string& Parameter() const;

  bool _muted = false;

  VELTO_RECORD(SoundFacadeChannel, mixer, mixerVolumeControlParameterName, _muted)
};
