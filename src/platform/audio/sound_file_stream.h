#pragma once

#include <memory>
#include <string>

#include "platform/audio/sample_stream.h"

struct sf_private_tag;

// Decodes a sound file that is held in memory. Raises an Error when the bytes are not mono or stereo sound.
class SoundFileStream final : public SampleStream {
 public:
  explicit SoundFileStream(std::shared_ptr<const std::string> bytes);
  SoundFileStream(const SoundFileStream&) = delete;
  SoundFileStream& operator=(const SoundFileStream&) = delete;

  int Channels() const override { return _channels; }
  int SampleRate() const override { return _sampleRate; }
  double Length() const { return static_cast<double>(_frames) / _sampleRate; }

  size_t Read(std::span<int16_t> samples) override;
  void Seek(double seconds) override;

 private:
  struct Cursor {
    std::shared_ptr<const std::string> bytes;
    int64_t position = 0;
  };

  Cursor _cursor;
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
  int _channels = 0;
  int _sampleRate = 0;
  int64_t _frames = 0;
};
