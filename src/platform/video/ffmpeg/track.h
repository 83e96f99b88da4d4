#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

// Owns an object whose freeing function takes the address of its pointer.
template <class T, void (*Free)(T**)>
struct Releaser {
  void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, Free>>;

using OwnedFrame = Owned<AVFrame, av_frame_free>;

// Raises an Error for a result that stands for one.
int Check(int result);

// Decodes the pictures or the sound of a movie. Each track opens the file for itself, so that the two can be read at
// their own pace and on different threads.
class Track {
 public:
  // Raises an Error when the file has no such track that can be decoded.
  Track(const std::string& path, AVMediaType kind);

  const AVCodecContext& Codec() const { return *_codec; }
  bool FileHas(AVMediaType kind) const;
  double Length() const;
  // As the file claims; 0 when it does not say.
  double FrameRate() const;
  bool IsDamaged() const { return _isDamaged; }

  // False at the end. Damaged stretches are passed over.
  bool Decode(AVFrame& frame);
  // Seconds from the start of the movie.
  double TimeOf(const AVFrame& frame, double whenUnknown) const;
  // To the nearest earlier point from which it can be decoded.
  void Seek(double time);

 private:
  void SendPacket();
  int64_t StartTime() const { return _file->start_time == AV_NOPTS_VALUE ? 0 : _file->start_time; }

  Owned<AVFormatContext, avformat_close_input> _file;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  AVStream* _stream = nullptr;
  bool _hasReadAll = false;
  bool _isDamaged = false;
};
