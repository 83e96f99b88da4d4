#pragma once

#include <memory>

#include "platform/audio/sample_stream.h"
#include "platform/audio/voice.h"
#include "platform/engine/device.h"

class AudioClip;

// Where sound goes: the speakers, a mix that a test can read, or nowhere. Every run has one, owned by the engine.
// Everything stands still while the run is paused.
class AudioOutput : public Device {
 public:
  static AudioOutput& Current();

  virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
  // Null when there is nothing to hear it with.
  virtual std::unique_ptr<Voice> Play(std::unique_ptr<SampleStream> stream, const VoiceSettings& settings) = 0;

  // Tells an output without a clock of its own that time has passed. Each frame does so.
  void Advance(double realSeconds);

  void AfterInput() override;
  void BeforeDraw() override;
  void OnPauseChanged(bool isPaused) override { _isPaused = isPaused; }

 protected:
  virtual void OnTimePassed(double /*realSeconds*/) {}

 private:
  bool _isPaused = false;
};
