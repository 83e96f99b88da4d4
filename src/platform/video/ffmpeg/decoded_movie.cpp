extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

#include "platform/base/error.h"
#include "platform/video/ffmpeg/movie_sound.h"
#include "platform/video/movie_file.h"

namespace {

constexpr int BYTES_PER_PIXEL = 4;
// Also keeps a frame rate of 0 from causing a division by zero: such a picture lasts one second.
constexpr double SLOWEST_FRAME_RATE = 1;

// Keeps one picture decoded ahead of the one that shows, in order to know when it is due.
class DecodedMovie final : public MovieFile {
 public:
  explicit DecodedMovie(std::string path)
      : _path(std::move(path)),
        _track(_path, AVMEDIA_TYPE_VIDEO),
        _frameLength(1 / std::max(_track.FrameRate(), SLOWEST_FRAME_RATE)) {
    // The first picture is decoded here to learn the size. It waits in _next, and _current stays
    // empty until AdvanceTo takes it over.
    DecodeNext();
    if (!_hasNext) throw Error("it has no picture that can be decoded");
    // A numerator of 0 means that the ratio is unknown, and the pixels then count as square.
    if (_next->sample_aspect_ratio.num > 0) _pixelAspect = static_cast<float>(av_q2d(_next->sample_aspect_ratio));
    // The first picture settles the output size for the whole movie. FFmpeg needs size and format
    // set before it can allocate the buffer.
    _converted->width = _next->width;
    _converted->height = _next->height;
    _converted->format = AV_PIX_FMT_RGBA;
    Check(av_frame_get_buffer(_converted.get(), 0));
  }

  ~DecodedMovie() override { sws_freeContext(_converter); }

  int Width() const override { return _converted->width; }
  int Height() const override { return _converted->height; }
  float PixelAspect() const override { return _pixelAspect; }
  double Length() const override { return _track.Length(); }
  // Running out of pictures is not enough, since the last one still has to show for its length.
  bool IsOverAt(double time) const override { return !_hasNext && time >= _nextTime; }
  bool IsDamaged() const override { return _track.IsDamaged(); }

  // Skips pictures that are already past and keeps the latest one due. Returns whether the picture
  // changed, so that the caller can do without a needless copy.
  bool AdvanceTo(double time) override {
    const bool isDue = _hasNext && _nextTime <= time;
    while (_hasNext && _nextTime <= time) {
      // Swapping reuses both frames: the picture that has been shown is the one decoded over.
      std::swap(_current, _next);
      // Set before decoding, so that it stands as the end if nothing follows. At 25 frames per
      // second, a last picture at 9.96 ends the movie at 10.
      _nextTime += _frameLength;
      DecodeNext();
    }
    return isDue;
  }

  void Seek(double time) override {
    _track.Seek(time);
    // Replaces the time from before the jump, which DecodeNext would otherwise pass on as the
    // expected one. The old picture stays in _current until AdvanceTo.
    _nextTime = time;
    DecodeNext();
  }

  // By way of a padded picture, since the converter may write beyond the end of a row.
  void CopyPicture(std::span<std::byte> pixels) override {
    // Needs a picture in _current, so AdvanceTo must have returned true before.
    PrepareConverter();
    sws_scale(_converter, _current->data, _current->linesize, 0, _current->height, _converted->data,
              _converted->linesize);
    const size_t rowBytes = size_t(Width()) * BYTES_PER_PIXEL;
    for (int y = 0; y < Height(); ++y) {
      // Turns the picture upside down, bottom row first: of 4 rows, row 0 goes to row 3. The
      // target must hold Width * Height * 4 bytes without padding, while the source rows are
      // linesize apart.
      std::memcpy(&pixels[(Height() - 1 - y) * rowBytes], _converted->data[0] + y * _converted->linesize[0], rowBytes);
    }
  }

  std::unique_ptr<SampleStream> OpenSound() const override {
    // The sound opens the file a second time, so reading or seeking it does not move the pictures.
    return _track.FileHas(AVMEDIA_TYPE_AUDIO) ? std::make_unique<MovieSound>(_path) : nullptr;
  }

 private:
  void DecodeNext() {
    _hasNext = _track.Decode(*_next);
    if (_hasNext) _nextTime = _track.TimeOf(*_next, _nextTime);
  }

  // Any picture may differ in size or format from the first.
  void PrepareConverter() {
    // Returns the same converter while nothing changes, and otherwise frees it and makes another.
    // The result must therefore replace the old pointer, even when it is null.
    _converter = sws_getCachedContext(_converter, _current->width, _current->height, AVPixelFormat(_current->format),
                                      Width(), Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_converter) throw Error("its pictures cannot be converted");
    constexpr int NEUTRAL = 1 << 16;
    const int* colours = sws_getCoefficients(_current->colorspace);
    // JPEG range means that the source uses the full range of values; the output always does.
    // Contrast and saturation are fixed-point numbers in which 1 << 16 is 1.
    sws_setColorspaceDetails(_converter, colours, _current->color_range == AVCOL_RANGE_JPEG, colours, true, 0, NEUTRAL,
                             NEUTRAL);
  }

  std::string _path;
  Track _track;
  double _frameLength;
  float _pixelAspect = 1;
  OwnedFrame _current{av_frame_alloc()};
  OwnedFrame _next{av_frame_alloc()};
  OwnedFrame _converted{av_frame_alloc()};
  SwsContext* _converter = nullptr;
  double _nextTime = 0;  // after the last picture, the end of the movie
  bool _hasNext = false;
};

}  // namespace

// The caller owns the result. A file without a decodable picture throws instead of giving null.
MovieFile* OpenMovieFile(const char* path) {
  // This setting holds for FFmpeg in the whole process.
  av_log_set_level(AV_LOG_QUIET);
  return new DecodedMovie(path);
}
