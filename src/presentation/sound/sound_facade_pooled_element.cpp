/*
 * Carries one play in the element's audio source from loading to its reported end. LoadAudio
 * overwrites what the last play left, then starts the sound, schedules it or lets a modified one
 * go on. From there UpdateElement does the work, led by _startTime and _startedPlaying: it starts
 * a delayed sound, and once the source has stopped it runs the callbacks that free the element.
 */
#include "presentation/sound/sound_facade_pooled_element.h"

#include "platform/time/time.h"
#include "presentation/sound/sound_facade.h"

AudioSource& SoundFacadePooledElement::LoadAudio(const SoundFacadeSoundEffectInfo& src, float delay,
                                                 PoolReturn onCompleted, SoundCompletion onCompletedBespoke,
                                                 SoundTag tagName,
                                                 std::shared_ptr<const SoundSpawnBehaviourBase> soundSpawnBehaviour,
                                                 Vector3 position, Handle<SceneObject> tf, bool isModified,
                                                 bool isLoop) {
  ++_loadCount;
  _audioSource->clip = src.GetClip();
  _audioSource->output = src.mixer;
  _audioSource->loop = isLoop;
  _soundEffectInfo = &src;
  _onCompleted = std::move(onCompleted);
  _onCompletedBespoke = std::move(onCompletedBespoke);
  _tag = std::move(tagName);
  _spawnBehaviour = std::move(soundSpawnBehaviour);
  Owner().SetPosition(position);
  _trackableTransform = tf;
  if (tf) Owner().SetPosition(tf->Position());

  const bool isContinued = isModified && !_spawnBehaviour->_pRetrigger();
  // A continued sound keeps both fields, so one that is still waiting keeps its old start time and
  // ignores the new delay.
  if (!isContinued) {
    _startTime = Time::RealNow() + delay;
    _startedPlaying = false;
  }
  if (isContinued) {
    _spawnBehaviour->OnSoundContinue(*_audioSource);
  } else if (delay == 0) {
    // Without a delay the sound starts within this call. With a delay of 0.5 at time 10 it starts
    // in the first UpdateElement at 10.5 or later.
    StartPlaying();
  }
  return *_audioSource;
}

void SoundFacadePooledElement::UpdateElement() {
  if (Time::RealNow() < _startTime) return;
  if (!_startedPlaying) return StartPlaying();
  if (_audioSource->IsPlaying()) return;

  // Either callback may play something on this very element, which must then stay in use; and it may replace the
  // callback that is running, so each is taken out before it is called.
  const unsigned finishedLoad = _loadCount;
  if (const SoundCompletion bespoke = std::exchange(_onCompletedBespoke, nullptr)) bespoke(*_soundEffectInfo);
  if (_loadCount != finishedLoad) return;
  if (const PoolReturn giveBack = _onCompleted) giveBack(*this);
}

void SoundFacadePooledElement::LateUpdateElement() {
  if (_trackableTransform) Owner().SetPosition(_trackableTransform->Position());
}

void SoundFacadePooledElement::OnHijack() {
  Stop();
  _startedPlaying = false;
  // Dropped uncalled, so the play that loses the element never reports an end.
  _onCompletedBespoke = nullptr;
}

void SoundFacadePooledElement::StartPlaying() {
  _startedPlaying = true;
  // The settings go on before OnSoundPlay, so a behaviour can still change them, and a restart
  // undoes what OnSoundContinue added.
  _soundEffectInfo->ApplyTo(*_audioSource);
  const Handle<SoundFacade> facade = SoundFacade::_pInstance();
  _audioSource->mute = facade && _audioSource->output && facade->GetSFXChannelMute(*_audioSource->output);
  _audioSource->Play();
  _spawnBehaviour->OnSoundPlay(*_audioSource);
}
