/*
 * Owns the OpenAL device and context and turns clips into voices. A long clip is streamed through
 * the feeder, while a short one is decoded whole into a buffer that later plays of the same clip
 * share. Buffers of destroyed clips are dropped when the next new clip is decoded.
 */
#include "platform/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/audio/audio_clip.h"
#include "platform/base/error.h"

OpenALOutput::OpenALOutput(void* device, std::vector<int> attributes) : _device(device) {
  if (!device) throw Error("there is no sound device");
  // The sounds are balanced as they are, and must not be coloured for headphones.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  // The attributes are pairs closed by the 0 that was just added, so nothing may be appended after
  // it.
  ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes.data());
  if (!context) {
    // The destructor does not run when a constructor throws, so the device is closed here.
    alcCloseDevice(static_cast<ALCdevice*>(device));
    throw Error("the sound device cannot be set up");
  }
  alcMakeContextCurrent(context);
}

OpenALOutput::~OpenALOutput() {
  // Deleting buffers needs the context to be current, so they go before it, and the context goes
  // before its device.
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::unique_ptr<Voice> OpenALOutput::Play(const AudioClip& clip, const VoiceSettings& settings) {
  if (clip.Length() > AudioClip::LONGEST_DECODED) return Play(clip.Open(), settings);
  return std::make_unique<OpenALVoice>(BufferOf(clip), settings);
}

std::unique_ptr<Voice> OpenALOutput::Play(std::unique_ptr<SampleStream> stream, const VoiceSettings& settings) {
  return std::make_unique<StreamingVoice>(_feeder, std::move(stream), settings);
}

unsigned OpenALOutput::BufferOf(const AudioClip& clip) {
  if (const auto known = _buffers.find(clip.Id()); known != _buffers.end()) return known->second;
  DropUnusedBuffers();
  const std::unique_ptr<SampleStream> stream = clip.Open();
  // The cast rounds down, so a product of 999.99 would lose the last frame without the extra one.
  // The resize below then trims the samples to what was really read.
  const size_t frames = static_cast<size_t>(clip.Length() * stream->SampleRate()) + 1;
  std::vector<int16_t> samples(frames * stream->Channels());
  samples.resize(stream->Read(samples));
  // The entry is made after decoding, so a stream that raises an Error leaves no empty buffer
  // behind for later plays.
  ALuint& buffer = _buffers[clip.Id()];
  alGenBuffers(1, &buffer);
  OpenALVoice::Upload(buffer, samples, *stream);
  return buffer;
}

// The library refuses to delete a buffer that a voice still has; that one is tried again next time.
void OpenALOutput::DropUnusedBuffers() {
  std::erase_if(_buffers, [](const auto& entry) {
    if (Trackable::IsAlive(entry.first)) return false;
    alDeleteBuffers(1, &entry.second);
    return !alIsBuffer(entry.second);
  });
}
