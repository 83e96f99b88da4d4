#pragma once

#include <optional>

#include "platform/audio/sample_stream.h"
#include "platform/audio/voice.h"

// One OpenAL source. Level and direction are worked out before they get here, so it always stands beside the listener.
class OpenALVoice : public Voice {
 public:
  // Plays a buffer that outlives it.
  OpenALVoice(unsigned buffer, const VoiceSettings& settings);
  ~OpenALVoice() override;

  void Apply(const VoiceSettings& settings) override;
  bool IsPlaying() const override;

  static void Upload(unsigned buffer, std::span<const int16_t> samples, const SampleStream& origin);

 protected:
  OpenALVoice();

  unsigned _source = 0;

 private:
  std::optional<VoiceSettings> _applied;
};
