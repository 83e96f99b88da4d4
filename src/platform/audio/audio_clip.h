#pragma once

#include <memory>
#include <string>

#include "platform/audio/sample_stream.h"
#include "platform/content/asset.h"

// A named sound from sounds/NAME.ogg or .wav. It keeps the file as it is: the output decodes a short clip when it is
// first played, and streams a long one. A long clip whose file is on disk keeps only the file's path, and reads the
// file again each time it is played.
class AudioClip : public Asset {
 public:
  static constexpr float LONGEST_DECODED = 8;  // seconds; a longer clip is streamed

  // Raise an Error when the bytes are not a sound file. `pathOnDisk` is for Resources::ReadFile.
  explicit AudioClip(std::string fileBytes);
  AudioClip(std::string fileBytes, std::string pathOnDisk);

  // In seconds.
  float Length() const { return _length; }
  bool HoldsFile() const { return _fileBytes != nullptr; }
  // A decoder of its own, which may outlive the clip. Silent, with an error logged, when the file on disk has gone.
  std::unique_ptr<SampleStream> Open() const;

 private:
  std::shared_ptr<const std::string> _fileBytes;
  std::string _path;
  float _length;

  VELTO_REFLECT(AudioClip, Asset)
};
