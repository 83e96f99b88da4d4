/*
 * Encodes a two-second MP4 whose content a test can predict: red above blue in the first second,
 * green above blue in the next, with an optional tone that rises from 440 to 880 Hz. An Encoder
 * adds its stream to the file as it is built, so both must exist before the header is written.
 * Frames then pass through Write, a null one drains each track, and the trailer comes last.
 */
#include "support/make_movie.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "platform/video/ffmpeg/track.h"

namespace {

constexpr int WIDTH = 100, HEIGHT = 50, SECONDS = 2, FRAME_RATE = 25, SAMPLE_RATE = 48000;

using Yuv = std::array<uint8_t, 3>;
// In the order of the frame's planes, Y, U and V, so that the plane number picks the byte.
constexpr Yuv RED{81, 90, 240}, GREEN{145, 54, 34}, BLUE{41, 240, 110};

void Require(int result) {
  if (result < 0) throw std::runtime_error("Cannot make the test movie");
}

class Encoder {
 public:
  Encoder(AVFormatContext& file, AVCodecID id, void (*configure)(AVCodecContext&))
      : _file(file), _codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {
    configure(*_codec);
    // MP4 keeps the codec's setup data in its header and not in the packets, which the codec must
    // know before it opens.
    _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Require(avcodec_open2(_codec.get(), nullptr, nullptr));
    _stream = avformat_new_stream(&file, nullptr);
    Require(avcodec_parameters_from_context(_stream->codecpar, _codec.get()));
  }

  // Serves both kinds of track: av_frame_get_buffer allocates a picture when width and height are
  // set, and otherwise sound by nb_samples.
  OwnedFrame NewFrame(int64_t time) const {
    OwnedFrame frame(av_frame_alloc());
    frame->pts = time;
    frame->format = _stream->codecpar->format;
    frame->width = _codec->width;
    frame->height = _codec->height;
    frame->nb_samples = _codec->frame_size;
    frame->ch_layout = _codec->ch_layout;
    Require(av_frame_get_buffer(frame.get(), 0));
    return frame;
  }

  // Null ends the track.
  void Write(const AVFrame* frame) {
    Require(avcodec_send_frame(_codec.get(), frame));
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // One frame may yield no packet or several, since a codec can hold frames back until the null
    // one.
    while (avcodec_receive_packet(_codec.get(), packet.get()) == 0) {
      // Counted in the codec's time base, 1/25 s for pictures, so it has to be set before the
      // rescaling.
      if (packet->duration == 0) packet->duration = 1;
      av_packet_rescale_ts(packet.get(), _codec->time_base, _stream->time_base);
      packet->stream_index = _stream->index;
      Require(av_interleaved_write_frame(&_file, packet.get()));
    }
  }

 private:
  AVFormatContext& _file;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  AVStream* _stream;
};

void ConfigurePictures(AVCodecContext& codec) {
  codec.width = WIDTH;
  codec.height = HEIGHT;
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = {1, FRAME_RATE};
}

void ConfigureSound(AVCodecContext& codec) {
  codec.sample_rate = SAMPLE_RATE;
  codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec.time_base = {1, SAMPLE_RATE};
  av_channel_layout_default(&codec.ch_layout, 2);
}

void WritePictures(Encoder& encoder) {
  for (int i = 0; i < SECONDS * FRAME_RATE; ++i) {
    const OwnedFrame frame = encoder.NewFrame(i);
    for (int plane = 0; plane < 3; ++plane) {
      // The colour planes have half the rows. The upper colour fills 25 of 50 rows in the first
      // plane and 12 of 25 in the others.
      const int rows = plane == 0 ? HEIGHT : HEIGHT / 2, stride = frame->linesize[plane];
      std::memset(frame->data[plane], BLUE[plane], rows * stride);
      std::memset(frame->data[plane], (i < FRAME_RATE ? RED : GREEN)[plane], rows / 2 * stride);
    }
    encoder.Write(frame.get());
  }
  encoder.Write(nullptr);
}

void WriteSound(Encoder& encoder) {
  // The inner loop advances the sample, and the last frame is full too: with AAC's 1024 samples a
  // frame, 94 frames make 96256 samples, slightly over two seconds.
  for (int sample = 0; sample < SECONDS * SAMPLE_RATE;) {
    const OwnedFrame frame = encoder.NewFrame(sample);
    for (int i = 0; i < frame->nb_samples; ++i, ++sample) {
      // Both tones complete whole cycles in a second, so the wave is at zero where they meet.
      // Halving keeps it within -0.5 to 0.5.
      const double level =
          std::sin(2 * std::numbers::pi * (sample < SAMPLE_RATE ? 440 : 880) * sample / SAMPLE_RATE) / 2;
      for (const int channel : {0, 1}) reinterpret_cast<float*>(frame->data[channel])[i] = static_cast<float>(level);
    }
    encoder.Write(frame.get());
  }
  encoder.Write(nullptr);
}

}  // namespace

void MakeMovie(const std::string& path, bool hasSound) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* file = nullptr;
  Require(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
  const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(file, avformat_free_context);
  Encoder pictures(*file, AV_CODEC_ID_MPEG4, ConfigurePictures);
  std::optional<Encoder> sound;
  if (hasSound) sound.emplace(*file, AV_CODEC_ID_AAC, ConfigureSound);

  Require(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
  Require(avformat_write_header(file, nullptr));
  WritePictures(pictures);
  // The sound can follow all the pictures, because av_interleaved_write_frame puts the packets of
  // both tracks in order of time.
  if (sound) WriteSound(*sound);
  Require(av_write_trailer(file));
  Require(avio_closep(&file->pb));
}
