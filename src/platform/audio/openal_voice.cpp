/*
 * Wraps one OpenAL source, from its creation to its deletion, and passes gain, pitch, loop and pan
 * on to it.
 */
#include "platform/audio/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/geometry/scalar.h"

namespace {

constexpr float SPEAKER_ANGLE = 30 * Math::DEG_TO_RAD;

// A mono sound heeds only its position, and a stereo one only the angles of its channels, which count leftwards.
void Pan(ALuint source, float pan) {
  // A pan of 0 is straight ahead and 1 is fully right. The point stays on a unit circle, so
  // panning does not change the distance.
  const float angle = pan * Math::PI / 2;
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  // At pan 0 the channels sit at 30 and -30 degrees. At 0.5 the left one has moved to 0, and at 1
  // both are at -30, so neither channel is lost.
  const float angles[] = {SPEAKER_ANGLE * std::min(1.0f, 1 - 2 * pan), -SPEAKER_ANGLE * std::min(1.0f, 1 + 2 * pan)};
  alSourcefv(source, AL_STEREO_ANGLES, angles);
}

}  // namespace

OpenALVoice::OpenALVoice() { alGenSources(1, &_source); }

OpenALVoice::OpenALVoice(unsigned buffer, const VoiceSettings& settings) : OpenALVoice() {
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
  // Applied before the source starts, so that its first samples already have the right level and
  // direction.
  OpenALVoice::Apply(settings);
  alSourcePlay(_source);
}

OpenALVoice::~OpenALVoice() { alDeleteSources(1, &_source); }

void OpenALVoice::Apply(const VoiceSettings& settings) {
  // Nothing has been applied at first, and an empty optional equals no settings, so the first call
  // always goes through.
  if (std::exchange(_applied, settings) == settings) return;
  alSourcef(_source, AL_GAIN, settings.gain);
  alSourcef(_source, AL_PITCH, settings.pitch);
  alSourcei(_source, AL_LOOPING, settings.loop);
  Pan(_source, settings.pan);
}

bool OpenALVoice::IsPlaying() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenALVoice::Upload(unsigned buffer, std::span<const int16_t> samples, const SampleStream& origin) {
  // OpenAL copies the samples, so the caller's storage may be reused afterwards.
  alBufferData(buffer, origin.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), origin.SampleRate());
}
