#pragma once

#include "presentation/sound/sound_groups.h"
#include "presentation/sound/sound_request.h"
#include "presentation/sound/sound_spawn_behaviours.h"

// One place in a SoundFacadePool: an audio source on the same object, and the play that is using it.
class SoundFacadePooledElement : public Component {
 public:
  // What the names in a request stand for. The facade owns the records.
  struct Sound {
    const SoundFacadeSoundEffectInfo* group = nullptr;
    const SoundFacadeChannel* channel = nullptr;
    std::shared_ptr<const SoundSpawnBehaviourBase> behaviour;
    bool isLoop = false;
  };

  AudioSource& _pAudioSource() const { return *_audioSource; }
  void _pAudioSource(AudioSource& source) { _audioSource = source; }
  // These three describe the play that loaded it last.
  const SoundFacadeSoundEffectInfo& _pSoundEffectInfo() const { return *_sound.group; }
  const SoundTag& _pTag() const { return _tag; }
  Handle<SceneObject> _pTrackableTransform() const { return _trackableTransform; }
  int _pPriority() const { return _sound.group->poolPriority; }

  void LoadAudio(Sound sound, SoundRequest request, bool isModified);
  // Starts the sound when it is due and reports its end. False once the element is free to go back to the pool.
  bool UpdateElement();
  void LateUpdateElement();
  void OnHijack();
  // A sound that is still waiting out its delay starts all the same.
  void Stop() { _audioSource->Stop(); }

 private:
  void Start();

  Handle<AudioSource> _audioSource;
  Sound _sound;
  SoundCompletion _onCompletedBespoke;
  SoundTag _tag;
  Handle<SceneObject> _trackableTransform;
  float _startTime = 0;
  bool _startedPlaying = false;
  unsigned _loadCount = 0;

  VELTO_REFLECT(SoundFacadePooledElement, Component)
};
