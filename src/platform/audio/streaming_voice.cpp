/*
 * Keeps a few buffers of decoded sound queued on an OpenAL source. The constructor fills and
 * starts the queue and then registers the voice with its feeder, whose Feed refills whatever has
 * been played. The feeder's mutex keeps a voice from being destroyed in the middle of a refill.
 */
#include "platform/audio/streaming_voice.h"

#include <AL/al.h>

namespace {

// The whole queue then holds three quarters of a second of stereo.
constexpr size_t BUFFER_SAMPLES = 16384;

}  // namespace

void StreamFeeder::Feed() {
  const std::scoped_lock lock(_mutex);
  for (StreamingVoice* voice : _voices) voice->Refill();
}

StreamingVoice::StreamingVoice(StreamFeeder& feeder, std::unique_ptr<SampleStream> stream,
                               const VoiceSettings& settings)
    : _feeder(feeder), _stream(std::move(stream)) {
  Apply(settings);
  alGenBuffers(std::ssize(_buffers), _buffers.data());
  // Stops at the first buffer that gets nothing, so a short stream leaves the others unqueued.
  _isDrained = !std::ranges::all_of(_buffers, [this](ALuint buffer) { return Enqueue(buffer); });
  alSourcePlay(_source);
  // Registered last, so the feeder cannot reach a voice that is still filling its queue.
  const std::scoped_lock lock(_feeder._mutex);
  _feeder._voices.push_back(this);
}

StreamingVoice::~StreamingVoice() {
  const std::scoped_lock lock(_feeder._mutex);
  std::erase(_feeder._voices, this);
  // OpenAL refuses to delete buffers that are still attached to a source, so they are detached
  // first.
  alSourceStop(_source);
  alSourcei(_source, AL_BUFFER, AL_NONE);
  alDeleteBuffers(std::ssize(_buffers), _buffers.data());
}

void StreamingVoice::Apply(const VoiceSettings& settings) {
  _loops = settings.loop;
  VoiceSettings ofQueue = settings;
  // Looping the source would repeat the queued buffers and never release them as played, so
  // Enqueue does the looping.
  ofQueue.loop = false;
  OpenALVoice::Apply(ofQueue);
}

void StreamingVoice::Refill() {
  if (_isDrained) return;
  // Asked first, so that a source which stops later cannot be restarted on buffers that it has played.
  const bool hasStarved = !OpenALVoice::IsPlaying();
  ALint played = 0;
  alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
  decltype(_buffers) spent{};
  alSourceUnqueueBuffers(_source, played, spent.data());
  const bool hasMore = std::all_of(spent.begin(), spent.begin() + played, [this](ALuint b) { return Enqueue(b); });
  // A source stops by itself when its queue runs dry, and has to be started again once there is
  // more.
  if (hasStarved) alSourcePlay(_source);
  _isDrained = !hasMore;
}

bool StreamingVoice::Enqueue(unsigned buffer) {
  std::array<int16_t, BUFFER_SAMPLES> samples;
  size_t count = _stream->Read(samples);
  // With 10000 samples left, the other 6384 come from the start of the stream.
  if (count < samples.size() && _loops) {
    _stream->Seek(0);
    count += _stream->Read(std::span(samples).subspan(count));
  }
  if (count == 0) return false;
  Upload(buffer, std::span(samples).first(count), *_stream);
  alSourceQueueBuffers(_source, 1, &buffer);
  return true;
}
