/*
 * Passes volume changes on to the sources and measures points from the listener enabled last,
 * leaving them unchanged without one.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_source.h"

void AudioListener::SetVolume(float volume) {
  *_volume = Math::Clamp01(volume);
  AudioSource::RefreshAll();
}

Vector3 AudioListener::Locate(Vector3 point) {
  if (_enabled->empty()) return point;
  const SceneObject& ears = _enabled->back()->Owner();
  return ears.InverseTransformDirection(point - ears.Position());
}
