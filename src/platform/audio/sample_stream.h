#pragma once

#include <cstdint>
#include <span>

// Sound that is decoded piece by piece. The voice that plays it owns it, and may read it on another thread, so it must
// neither log nor touch the scene.
class SampleStream {
 public:
  virtual ~SampleStream() = default;

  // 1 or 2.
  virtual int Channels() const = 0;
  virtual int SampleRate() const = 0;

  // Gives interleaved samples, and how many. Fewer than there is room for means the end.
  virtual size_t Read(std::span<int16_t> samples) = 0;
  // Past the end is allowed.
  virtual void Seek(double seconds) = 0;
};
