#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/asset.h"

// The run's one mixer: the levels, in decibels, of the volume parameters that its groups expose by name.
namespace AudioMixer {

// This level and anything below it is silence.
inline constexpr float SILENT_DECIBELS = -80;

// 0 until it is set.
float Decibels(std::string_view parameter);
void SetDecibels(std::string_view parameter, float decibels);

}  // namespace AudioMixer

// A branch of the mixer that sources play into. Its level is that of its parameter plus that of its parent.
class AudioMixerGroup : public Asset {
 public:
  // As a factor on the amplitude.
  float Gain() const;

  std::string volumeParameter;
  std::shared_ptr<AudioMixerGroup> parent;

  VELTO_REFLECT(AudioMixerGroup, Asset, volumeParameter, parent)
};
