#pragma once

#include <memory>
#include <string>

#include "platform/audio/sample_stream.h"
#include "platform/content/asset.h"

// A named sound from sounds/NAME.ogg or .wav. It keeps the file as it is: the output decodes a short clip when it is
// first played, and streams a long one.
class AudioClip : public Asset {
 public:
  // Raises an Error when the bytes are not a sound file.
  explicit AudioClip(std::string fileBytes);

  // In seconds.
  float Length() const { return _length; }
  // A decoder of its own, which may outlive the clip.
  std::unique_ptr<SampleStream> Open() const;

 private:
  std::shared_ptr<const std::string> _fileBytes;
  float _length;

  VELTO_REFLECT(AudioClip, Asset)
};
