#include "presentation/sound/sound_facade_pooled_element.h"

#include "platform/time/time.h"

void SoundFacadePooledElement::LoadAudio(Sound sound, SoundRequest request, bool isModified) {
  ++_loadCount;
  _sound = std::move(sound);
  _audioSource->clip = _sound.group->GetClip();
  _audioSource->output = _sound.channel->mixer;
  _audioSource->loop = _sound.isLoop;
  _onCompletedBespoke = std::move(request.onCompleted);
  _tag = std::move(request.tagName);
  _trackableTransform = request.followTarget;
  Owner().SetPosition(_trackableTransform ? _trackableTransform->Position() : request.location);

  if (isModified && !_sound.behaviour->_pRetrigger()) return _sound.behaviour->OnSoundContinue(*_audioSource);
  _startTime = Time::RealNow() + request.delay;
  _startedPlaying = false;
  if (request.delay == 0) Start();
}

bool SoundFacadePooledElement::UpdateElement() {
  if (Time::RealNow() < _startTime) return true;
  if (!_startedPlaying) {
    Start();
    return true;
  }
  if (_audioSource->IsPlaying()) return true;

  // The callback may play something on this very element, which must then stay in use.
  const unsigned finishedLoad = _loadCount;
  if (const SoundCompletion callback = std::exchange(_onCompletedBespoke, nullptr)) callback(*_sound.group);
  return _loadCount != finishedLoad;
}

void SoundFacadePooledElement::LateUpdateElement() {
  if (_trackableTransform) Owner().SetPosition(_trackableTransform->Position());
}

void SoundFacadePooledElement::OnHijack() {
  Stop();
  _startedPlaying = false;
  _onCompletedBespoke = nullptr;
}

void SoundFacadePooledElement::Start() {
  _startedPlaying = true;
  _sound.group->ApplyTo(*_audioSource);
  _audioSource->mute = _sound.channel->_pMuted();
  _audioSource->Play();
  _sound.behaviour->OnSoundPlay(*_audioSource);
}
