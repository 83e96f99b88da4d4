#pragma once

#include <unordered_map>

#include "platform/audio/audio_output.h"
#include "platform/audio/streaming_voice.h"
#include "platform/base/trackable.h"

// What the speakers and the loopback share: an OpenAL device and context, and the short clips decoded so far.
class OpenALOutput : public AudioOutput {
 public:
  ~OpenALOutput() override;

  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override;
  std::unique_ptr<Voice> Play(std::unique_ptr<SampleStream> stream, const VoiceSettings& settings) override;

 protected:
  // Takes the device over. Raises an Error when it is null or will not work with these context attributes.
  OpenALOutput(void* device, std::vector<int> attributes);

  // Opaque here, since the library's versions disagree on what its types are called.
  void* const _device;
  StreamFeeder _feeder;

 private:
  unsigned BufferOf(const AudioClip& clip);
  void DropUnusedBuffers();

  std::unordered_map<ObjectId, unsigned> _buffers;  // by clip
};
