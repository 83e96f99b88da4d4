/*
 * Turns the fields of a source and its place relative to the listener into the gain, pitch and pan
 * of a voice. Play makes the voice and enters the source in a shared list, and Stop undoes both.
 * RefreshAll walks that list and measures a source's motion before its settings, because the
 * Doppler shift uses the speed.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

constexpr float HIGHEST_PITCH = 3;
constexpr float SPEED_OF_SOUND = 343;  // a unit counts as a metre

}  // namespace

void AudioSource::Play() {
  Stop();
  if (!IsRunning()) return Log::Warning("Cannot play a disabled audio source", this);
  if (!clip) return;
  // Motion starts afresh, so the first settings carry no Doppler shift and measuring waits for a
  // later frame.
  _distance = glm::length(AudioListener::Locate(Owner().Position()));
  _recedingSpeed = 0;
  _measuredInFrame = Time::Frame();
  _voice = AudioOutput::Current().Play(*clip, Settings());
  _sounding->push_back(this);
}

void AudioSource::Stop() {
  if (!_voice) return;
  _voice.reset();
  std::erase(*_sounding, this);
}

void AudioSource::RefreshAll() {
  // Backwards, since a source that has finished leaves the list.
  for (size_t i = _sounding->size(); i-- > 0;) {
    AudioSource& source = *(*_sounding)[i];
    if (source.IsPlaying()) {
      source.MeasureMotion();
      source._voice->Apply(source.Settings());
    } else {
      source.Stop();
    }
  }
}

VoiceSettings AudioSource::Settings() const {
  const Vector3 place = AudioListener::Locate(Owner().Position());
  const float spatialPan = Math::Normalized(place).x * std::cos(spread / 2 * Math::DEG_TO_RAD);
  // With dopplerLevel 1, receding at 343 halves the pitch. Approaching that fast makes the sum 0,
  // and the floor of 1/3 gives 3 instead of a division by zero.
  const float dopplerShift = 1 / std::max(1 + dopplerLevel * _recedingSpeed / SPEED_OF_SOUND, 1 / HIGHEST_PITCH);
  const float level = Math::Clamp01(volume) * AudioListener::Volume() * (output ? output->Gain() : 1);
  return {
      .gain = mute ? 0 : level * Math::Lerp(1, Attenuation(glm::length(place)), spatialBlend),
      .pitch = Math::Clamp(pitch * Math::Lerp(1, dopplerShift, spatialBlend), 0, HIGHEST_PITCH),
      .pan = Math::Lerp(Math::Clamp(pan, -1, 1), spatialPan, spatialBlend),
      .loop = loop,
  };
}

float AudioSource::Attenuation(float distance) const {
  if (rolloffMode == AudioRolloffMode::LINEAR) return 1 - Math::InverseLerp(minDistance, maxDistance, distance);
  // With a minDistance of 1, a distance of 4 gives 0.25, and beyond maxDistance the level stops
  // falling. At distance 0 the test below fails, so nothing is divided by zero.
  const float heardAt = std::min(distance, maxDistance);
  return heardAt > std::max(minDistance, 0.0f) ? std::max(minDistance, 0.0f) / heardAt : 1;
}

void AudioSource::MeasureMotion() {
  // A second refresh in the same frame keeps the speed, as the distance is already up to date.
  if (std::exchange(_measuredInFrame, Time::Frame()) == Time::Frame()) return;
  const float distance = glm::length(AudioListener::Locate(Owner().Position()));
  _recedingSpeed = (distance - std::exchange(_distance, distance)) / Time::RealDelta();
}
