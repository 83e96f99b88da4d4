#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/voice.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// How a spatial sound fades between its two distances. There are no curves to edit, so CUSTOM is like LOGARITHMIC.
enum class AudioRolloffMode { LOGARITHMIC, LINEAR, CUSTOM };
VELTO_ENUM(AudioRolloffMode, LOGARITHMIC, LINEAR, CUSTOM)

// Plays one clip at a time, on real time, from where its object is. Changes to the fields are heard from the end of the
// frame, except that a new clip waits for the next Play. Disabling the source stops it.
class AudioSource : public Component {
 public:
  // From the beginning. Without a clip it only stops.
  void Play();
  void Stop();
  // From Play until the clip is over, whether or not it can be heard.
  bool IsPlaying() const { return _voice && _voice->IsPlaying(); }

  // Brings what is heard up to date with every source, the mixer and the listener.
  static void RefreshAll();

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> output;
  float volume = 1;  // heard up to 1
  float pitch = 1;   // heard up to 3
  float pan = 0;
  bool loop = false;
  bool mute = false;

  float spatialBlend = 0;  // at 0 the fields below have no effect
  AudioRolloffMode rolloffMode = AudioRolloffMode::LOGARITHMIC;
  float minDistance = 1;
  float maxDistance = 500;
  float spread = 0;  // degrees: at 180 the sound has no direction
  float dopplerLevel = 0;
  float reverbZoneMix = 1;  // nothing makes reverb zones

 protected:
  void OnDisabled() override { Stop(); }

 private:
  VoiceSettings Settings() const;
  float Attenuation(float distance) const;
  void MeasureMotion();

  static inline RunLocal<std::vector<AudioSource*>> _sounding;

  std::unique_ptr<Voice> _voice;
  float _distance = 0;  // from the listener, when it was last measured
  float _recedingSpeed = 0;
  int _measuredInFrame = 0;

  VELTO_REFLECT(AudioSource, Component, clip, output, volume, pitch, pan, loop, mute, spatialBlend, rolloffMode,
                minDistance, maxDistance, spread, dopplerLevel, reverbZoneMix, Play, Stop)
};
