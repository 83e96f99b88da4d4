/*
 * Delivers a movie's sound as interleaved 16-bit samples at a fixed rate and number of channels.
 * Read serves what is left of the last decoded frame and fetches another when that runs out. After
 * a seek, frames are lined up with the wanted time by dropping early samples or putting silence
 * before late ones.
 */
#include "platform/video/ffmpeg/movie_sound.h"

#include <algorithm>
#include <cmath>

MovieSound::MovieSound(const std::string& path)
    : _track(path, AVMEDIA_TYPE_AUDIO), _sampleRate(_track.Codec().sample_rate) {}

size_t MovieSound::Read(std::span<int16_t> samples) {
  std::span<int16_t> room = samples;
  // DecodeMore runs only when silence and samples are both used up, because it overwrites the
  // buffer that _unread points into. When it fails, the count returned falls short of the room.
  while (!room.empty() && (_silenceOwed > 0 || !_unread.empty() || DecodeMore())) {
    const size_t silent = std::min(_silenceOwed, room.size());
    const size_t heard = std::min(_unread.size(), room.size() - silent);
    // Silence goes first. With 100 samples owed, 300 unread and room for 256, it writes 100 zeros
    // and 156 samples, and keeps 144.
    std::copy_n(_unread.begin(), heard, std::fill_n(room.begin(), silent, 0));
    _silenceOwed -= silent;
    _unread = _unread.subspan(heard);
    room = room.subspan(silent + heard);
  }
  return samples.size() - room.size();
}

void MovieSound::Seek(double seconds) {
  _track.Seek(seconds);
  // Kept until DecodeMore has a frame to line up with it.
  _wantedTime = seconds;
  _unread = {};
  _silenceOwed = 0;
}

bool MovieSound::DecodeMore() {
  if (!_track.Decode(*_decoded) || !Convert()) return false;
  // nb_samples counts per channel, and the span counts every sample.
  _unread = {reinterpret_cast<const int16_t*>(_converted->data[0]), size_t(_converted->nb_samples) * CHANNELS};
  if (_wantedTime) LineUp(_track.TimeOf(*_decoded, *_wantedTime));
  return true;
}

bool MovieSound::Convert() {
  if (_decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&_decoded->ch_layout, _decoded->ch_layout.nb_channels);
  }
  // Clears the format as well, so the fields below have to be set again for each frame.
  av_frame_unref(_converted.get());
  av_channel_layout_default(&_converted->ch_layout, CHANNELS);
  _converted->format = AV_SAMPLE_FMT_S16;
  _converted->sample_rate = _sampleRate;
  const auto convert = [&] { return swr_convert_frame(_converter.get(), _converted.get(), _decoded.get()) >= 0; };
  if (convert()) return true;
  swr_close(_converter.get());  // the format has changed, and a closed converter takes on that of the frame
  return convert();
}

// Seeking lands early, and sound may begin later than the pictures.
void MovieSound::LineUp(double frameTime) {
  // Rounded before the channels are multiplied in, so that a cut never falls between the channels
  // of one moment. A frame at 4.9 for a wanted 5.0 at 48000 Hz is 4800 samples early in each
  // channel.
  const int64_t lead = std::llround((*_wantedTime - frameTime) * _sampleRate) * CHANNELS;
  _silenceOwed = std::max<int64_t>(-lead, 0);
  _unread = _unread.subspan(std::clamp<int64_t>(lead, 0, _unread.size()));
  // A frame that is dropped entirely leaves the wanted time in force, and the next one is lined up
  // too.
  if (!_unread.empty()) _wantedTime.reset();
}
