#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/openal_voice.h"

class StreamingVoice;

// Keeps every streaming voice of an output supplied. Feed may be called from any one thread.
class StreamFeeder {
 public:
  void Feed();

 private:
  friend class StreamingVoice;

  std::mutex _mutex;
  std::vector<StreamingVoice*> _voices;
};

// Plays a stream through a short queue of buffers. A loop goes round inside a buffer, so it has no seam.
class StreamingVoice final : public OpenALVoice {
 public:
  StreamingVoice(StreamFeeder& feeder, std::unique_ptr<SampleStream> stream, const VoiceSettings& settings);
  ~StreamingVoice() override;

  void Apply(const VoiceSettings& settings) override;
  bool IsPlaying() const override { return !_isDrained || OpenALVoice::IsPlaying(); }

 private:
  friend class StreamFeeder;

  void Refill();
  // False when the stream had nothing left.
  bool Enqueue(unsigned buffer);

  StreamFeeder& _feeder;
  std::unique_ptr<SampleStream> _stream;
  std::array<unsigned, 4> _buffers{};
  std::atomic<bool> _loops = false;
  std::atomic<bool> _isDrained = false;  // its last samples are in the queue
};
