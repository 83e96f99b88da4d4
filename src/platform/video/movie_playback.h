#pragma once

#include <memory>

#include "platform/audio/voice.h"
#include "platform/render/texture.h"
#include "platform/video/movie_file.h"

// One showing of a movie: where it has got to, the picture that is due, and its sound. It starts as it is made.
class MoviePlayback {
 public:
  explicit MoviePlayback(std::unique_ptr<MovieFile> file);

  std::shared_ptr<const Texture> Picture() const { return _picture; }
  // In square pixels.
  Vector2 ShownSize() const { return {_file->Width() * _file->PixelAspect(), _file->Height()}; }
  bool IsDamaged() const { return _file->IsDamaged(); }

  void Advance(double realSeconds);
  void Close() { _isClosed = true; }
  bool IsOver() const;

  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool isPaused);
  // From 0 to 1.
  float Progress() const;
  void SetProgress(float progress);

 private:
  void RestartSound();
  void UpdatePicture();

  std::unique_ptr<MovieFile> _file;
  std::shared_ptr<Texture> _picture;
  std::unique_ptr<Voice> _voice;
  double _time = 0;
  bool _isPaused = false;
  bool _isClosed = false;
};
