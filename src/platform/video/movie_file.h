#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/sample_stream.h"

// A movie that is being decoded. Times are seconds from its start.
// The decoder is a module that is loaded on first use, because its libraries would slow every start of the game.
class MovieFile {
 public:
  // Raises an error that says why, when the file has no picture to show or the module cannot be loaded.
  static std::unique_ptr<MovieFile> Open(const std::string& path);

  virtual ~MovieFile() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // How much wider than high a pixel is shown.
  virtual float PixelAspect() const = 0;
  // As the file claims; 0 when it does not say.
  virtual double Length() const = 0;

  // Moves on to the picture that is due, and says whether that is a new one.
  virtual bool AdvanceTo(double time) = 0;
  virtual void Seek(double time) = 0;
  // Whether the last picture has had its time.
  virtual bool IsOverAt(double time) const = 0;
  // Whether anything so far had to be left out.
  virtual bool IsDamaged() const = 0;
  // Four bytes to a pixel, red first, and the bottom row first.
  virtual void CopyPicture(std::span<std::byte> pixels) = 0;

  // A stream that is independent of this object. Null for a silent movie.
  virtual std::unique_ptr<SampleStream> OpenSound() const = 0;
};

// What the module exports. The caller owns the result.
extern "C" MovieFile* OpenMovieFile(const char* path);
