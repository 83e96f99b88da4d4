#pragma once

#include "presentation/sound/sound_groups.h"
#include "presentation/sound/sound_request.h"
#include "presentation/sound/sound_spawn_behaviours.h"

// One place in a SoundFacadePool: an audio source on the same object, and the play that is using it. The pool's
// object owns it; the settings it points to are the SoundFacade's.
class SoundFacadePooledElement : public Component {
 public:
  // Gives a finished element back to its pool.
  using PoolReturn = std::function<void(SoundFacadePooledElement&)>;

  AudioSource& _pAudioSource() const { return *_audioSource; }
  void _pAudioSource(AudioSource& source) { _audioSource = source; }
  // These describe the play that loaded it last.
  const SoundFacadeSoundEffectInfo& _pSoundEffectInfo() const { return *_soundEffectInfo; }
  const SoundTag& _pTag() const { return _tag; }
  void _pTag(SoundTag tag) { _tag = std::move(tag); }
  Handle<SceneObject> _pTrackableTransform() const { return _trackableTransform; }
  int _pPriority() const { return _soundEffectInfo ? _soundEffectInfo->poolPriority : 0; }

  // A modification without retrigger leaves the sound as it was, apart from the behaviour's OnSoundContinue.
  AudioSource& LoadAudio(const SoundFacadeSoundEffectInfo& src, float delay, PoolReturn onCompleted,
                         SoundCompletion onCompletedBespoke, SoundTag tagName,
                         std::shared_ptr<const SoundSpawnBehaviourBase> soundSpawnBehaviour, Vector3 position,
                         Handle<SceneObject> tf, bool isModified, bool isLoop);
  // Starts the sound when it is due, and reports its end through both callbacks.
  void UpdateElement();
  void LateUpdateElement();
  void OnHijack();
  // A sound that is still waiting out its delay starts all the same.
  void Stop() { _audioSource->Stop(); }

 private:
  void StartPlaying();

  Handle<AudioSource> _audioSource;
  const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;
  PoolReturn _onCompleted;
  SoundCompletion _onCompletedBespoke;
  SoundTag _tag;
  float _startTime = 0;
  bool _startedPlaying = false;
  Handle<SceneObject> _trackableTransform;
  std::shared_ptr<const SoundSpawnBehaviourBase> _spawnBehaviour;
  unsigned _loadCount = 0;  // tells a callback that loaded the element again

  VELTO_REFLECT(SoundFacadePooledElement, Component)
};
