#pragma once

#include "platform/audio/audio_output.h"

// The output of a run without sound. It decodes nothing, but each voice lasts as long as it would be heard.
class SilentOutput final : public AudioOutput {
 public:
  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override;
  std::unique_ptr<Voice> Play(std::unique_ptr<SampleStream>, const VoiceSettings&) override { return nullptr; }

 protected:
  void OnTimePassed(double realSeconds) override { _now += realSeconds; }

 private:
  double _now = 0;
};
