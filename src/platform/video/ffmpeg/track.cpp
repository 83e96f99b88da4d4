/*
 * Reads one stream of a media file with FFmpeg and hands out its decoded frames. Decode asks the
 * codec for a frame and, whenever none is ready, feeds it through SendPacket, until the file has
 * been read and the codec is empty. Seek moves the file, then clears the codec and the end mark so
 * that decoding can go on. Faults met while decoding do not throw: they set a flag that nothing
 * resets.
 */
#include "platform/video/ffmpeg/track.h"

#include <algorithm>

#include "platform/base/error.h"

namespace {

// A path is never taken for an address, and a playlist cannot lead to the network.
AVFormatContext* OpenLocalFile(const std::string& path) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* file = nullptr;
  const int result = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
  // Freed before Check, which may throw. FFmpeg leaves the options that it did not use in here.
  av_dict_free(&options);
  Check(result);
  return file;
}

}  // namespace

int Check(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw Error(av_make_error_string(reason, sizeof reason, result));
}

Track::Track(const std::string& path, AVMediaType kind) : _file(OpenLocalFile(path)) {
  Check(avformat_find_stream_info(_file.get(), nullptr));
  const AVCodec* decoder = nullptr;
  // Check hands a result of 0 or more back, here the stream's index.
  _stream = _file->streams[Check(av_find_best_stream(_file.get(), kind, -1, -1, &decoder, 0))];
  _codec.reset(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
  _codec->pkt_timebase = _stream->time_base;
  _codec->thread_count = 0;  // as many as suit the machine
  Check(avcodec_open2(_codec.get(), decoder, nullptr));
}

bool Track::FileHas(AVMediaType kind) const { return av_find_best_stream(_file.get(), kind, -1, -1, nullptr, 0) >= 0; }

// An unknown duration is a negative number and becomes 0.
double Track::Length() const { return static_cast<double>(std::max<int64_t>(_file->duration, 0)) / AV_TIME_BASE; }

double Track::FrameRate() const {
  const AVRational rate = av_guess_frame_rate(_file.get(), _stream, nullptr);
  return rate.den ? av_q2d(rate) : 0;
}

bool Track::Decode(AVFrame& frame) {
  while (true) {
    const int result = avcodec_receive_frame(_codec.get(), &frame);
    if (result == 0) return true;
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) _isDamaged = true;
    // After the file's end the codec still gives the frames it held back, so this is reached only
    // once they are out.
    if (_hasReadAll) return false;
    SendPacket();
  }
}

void Track::SendPacket() {
  int result;
  do {
    av_packet_unref(_packet.get());
    result = av_read_frame(_file.get(), _packet.get());
  } while (result >= 0 && _packet->stream_index != _stream->index);

  _hasReadAll = result < 0;
  // The plain end of the file is no damage; any other failure to read also ends the track, but
  // counts.
  if (_hasReadAll ? result != AVERROR_EOF : _packet->flags & AV_PKT_FLAG_CORRUPT) _isDamaged = true;
  // A null packet tells the codec that no more will come and makes it release its last frames.
  if (avcodec_send_packet(_codec.get(), _hasReadAll ? nullptr : _packet.get()) < 0) _isDamaged = true;
}

double Track::TimeOf(const AVFrame& frame, double whenUnknown) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return whenUnknown;
  // With a time base of 1/90000, a timestamp of 180000 and a file that starts at 500000
  // microseconds, this is 2 - 0.5 = 1.5 seconds.
  return frame.best_effort_timestamp * av_q2d(_stream->time_base) - static_cast<double>(StartTime()) / AV_TIME_BASE;
}

void Track::Seek(double time) {
  av_seek_frame(_file.get(), -1, StartTime() + static_cast<int64_t>(time * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(_codec.get());
  _hasReadAll = false;
}
