/*
 * Stores levels by parameter name and turns a group's level into an amplitude factor.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>
#include <map>

#include "platform/base/run_local.h"

namespace {

RunLocal<std::map<std::string, float, std::less<>>> levels;

}  // namespace

float AudioMixer::Decibels(std::string_view parameter) {
  const auto found = levels->find(parameter);
  return found == levels->end() ? 0 : found->second;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  if (const auto found = levels->find(parameter); found != levels->end()) {
    found->second = decibels;
  } else if (!parameter.empty()) {
    levels->emplace(parameter, decibels);
  }
}

float AudioMixerGroup::Gain() const {
  const float decibels = AudioMixer::Decibels(volumeParameter);
  const float own = decibels > AudioMixer::SILENT_DECIBELS ? std::pow(10.0f, decibels / 20) : 0;
  // Decibels add where factors multiply: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01. A
  // silent parent gives 0 for its whole branch.
  return parent ? own * parent->Gain() : own;
}
