/*
 * Decodes a sound file in memory through libsndfile, which reaches the bytes by callbacks that
 * move a cursor. The constructor opens the file and rejects what cannot be played, after which
 * Read and Seek work on the open file.
 */
#include "platform/audio/sound_file_stream.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/error.h"

namespace {

// A template because the stream's Cursor is private and cannot be named out here.
template <class Cursor>
SF_VIRTUAL_IO MemoryAccess() {
  return {
      .get_filelen = [](void* data) -> sf_count_t { return std::ssize(*static_cast<Cursor*>(data)->bytes); },
      .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        Cursor& cursor = *static_cast<Cursor*>(data);
        const int64_t size = std::ssize(*cursor.bytes);
        const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? cursor.position : size;
        // Keeps the position between 0 and the size: at 900 of 1000 bytes, moving on by 500 stops
        // at 1000. The read callback relies on this, since copying from beyond the end of a string
        // throws.
        return cursor.position = origin + std::clamp<int64_t>(offset, -origin, size - origin);
      },
      .read = [](void* to, sf_count_t count, void* data) -> sf_count_t {
        Cursor& cursor = *static_cast<Cursor*>(data);
        const size_t copied = cursor.bytes->copy(static_cast<char*>(to), count, cursor.position);
        cursor.position += copied;
        return copied;
      },
      .write = nullptr,
      .tell = [](void* data) -> sf_count_t { return static_cast<Cursor*>(data)->position; },
  };
}

// A level of 1.2 becomes 32767 rather than overflowing.
int16_t ToSample(float level) { return static_cast<int16_t>(std::lrint(std::clamp(level, -1.0f, 1.0f) * INT16_MAX)); }

}  // namespace

SoundFileStream::SoundFileStream(std::shared_ptr<const std::string> bytes)
    : _cursor{std::move(bytes)}, _file(nullptr, sf_close) {
  // The library keeps the address of _cursor, so this object must stay where it is. _cursor is
  // declared before _file and therefore outlives it.
  SF_VIRTUAL_IO access = MemoryAccess<Cursor>();
  SF_INFO info{};
  _file.reset(sf_open_virtual(&access, SFM_READ, &info, &_cursor));
  if (!_file) throw Error(sf_strerror(nullptr));
  if (info.channels > 2) throw Error("only mono and stereo sound can be played");
  // SF_COUNT_MAX is how the library reports a length that it could not determine.
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw Error("the sound is empty or cut short");
  _channels = info.channels;
  _sampleRate = info.samplerate;
  _frames = info.frames;
}

// Through floats, because the decoder's own conversion wraps round where a lossy file overshoots full scale.
size_t SoundFileStream::Read(std::span<int16_t> samples) {
  std::array<float, 2048> levels;
  size_t total = 0;
  while (total < samples.size()) {
    // Counts samples, not frames, and must be a multiple of the channel count. 2048 suits mono and
    // stereo, so the caller's span has to hold whole frames too.
    const sf_count_t count = sf_read_float(_file.get(), levels.data(), std::min(levels.size(), samples.size() - total));
    if (count <= 0) break;
    std::transform(levels.begin(), levels.begin() + count, samples.begin() + total, ToSample);
    total += count;
  }
  return total;
}

void SoundFileStream::Seek(double seconds) {
  // Beyond the end this stops at the last position, where the next Read gives 0.
  sf_seek(_file.get(), std::clamp<int64_t>(std::llround(seconds * _sampleRate), 0, _frames), SEEK_SET);
}
