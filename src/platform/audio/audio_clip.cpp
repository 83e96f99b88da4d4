#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file_stream.h"

AudioClip::AudioClip(std::string fileBytes)
    : _fileBytes(std::make_shared<std::string>(std::move(fileBytes))),
      _length(static_cast<float>(SoundFileStream(_fileBytes).Length())) {}

std::unique_ptr<SampleStream> AudioClip::Open() const { return std::make_unique<SoundFileStream>(_fileBytes); }
