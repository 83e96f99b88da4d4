/*
 * Measures a sound once when it is made, then either keeps its bytes or only its path, and opens a
 * fresh stream for each request.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file_stream.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace {

class SilentStream final : public SampleStream {
 public:
  int Channels() const override { return 1; }
  int SampleRate() const override { return 44100; }
  size_t Read(std::span<int16_t>) override { return 0; }
  void Seek(double) override {}
};

}  // namespace

AudioClip::AudioClip(std::string fileBytes)
    : _fileBytes(std::make_shared<std::string>(std::move(fileBytes))),
      _length(static_cast<float>(SoundFileStream(_fileBytes).Length())) {}

// The other constructor runs first, so the bytes are checked and measured before they may be
// dropped. A clip of exactly 8 seconds still keeps them.
AudioClip::AudioClip(std::string fileBytes, std::string pathOnDisk) : AudioClip(std::move(fileBytes)) {
  if (_length <= LONGEST_DECODED || pathOnDisk.empty()) return;
  _fileBytes = nullptr;
  _path = std::move(pathOnDisk);
}

std::unique_ptr<SampleStream> AudioClip::Open() const {
  if (_fileBytes) return std::make_unique<SoundFileStream>(_fileBytes);
  try {
    std::optional<std::string> bytes = Resources::ReadFile(_path);
    if (!bytes) throw Error("it has gone");
    return std::make_unique<SoundFileStream>(std::make_shared<const std::string>(std::move(*bytes)));
  } catch (const Error& error) {
    Log::Error(Format("Cannot play {}: {}", _path, error.what()));
    // The caller gets a stream here too, one that yields no samples, and need not test for null.
    return std::make_unique<SilentStream>();
  }
}
