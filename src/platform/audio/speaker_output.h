#pragma once

#include <thread>

#include "platform/audio/openal_output.h"

// The machine's default sound device. Streams are fed on a thread, so music plays on through a slow frame.
// Raises an Error when there is no device.
class SpeakerOutput final : public OpenALOutput {
 public:
  SpeakerOutput();

  void OnPauseChanged(bool isPaused) override;

 private:
  void KeepFeeding(std::stop_token stop);

  std::jthread _feeding;
};
