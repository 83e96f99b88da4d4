#pragma once

extern "C" {
#include <libswresample/swresample.h>
}

#include <optional>
#include <vector>

#include "platform/audio/sample_stream.h"
#include "platform/video/ffmpeg/track.h"

// A movie's sound, mixed to stereo.
class MovieSound final : public SampleStream {
 public:
  explicit MovieSound(const std::string& path);

  int Channels() const override { return CHANNELS; }
  int SampleRate() const override { return _sampleRate; }
  size_t Read(std::span<int16_t> samples) override;
  void Seek(double seconds) override;

 private:
  static constexpr int CHANNELS = 2;

  // False at the end.
  bool DecodeMore();
  bool Convert();
  void LineUp(double frameTime);

  Track _track;
  int _sampleRate;
  Owned<SwrContext, swr_free> _converter{swr_alloc()};
  OwnedFrame _decoded{av_frame_alloc()};
  OwnedFrame _converted{av_frame_alloc()};
  std::span<const int16_t> _unread;       // of _converted
  size_t _silenceOwed = 0;                // samples to give before those
  std::optional<double> _wantedTime = 0;  // until a frame has reached it
};
