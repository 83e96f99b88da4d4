#pragma once

#include <vector>

#include "presentation/sound/sound_request.h"
#include "presentation/sound/sound_spawn_behaviours.h"

// Music and sound effects by name. Fades and delays run on real time. A name that is not known warns and does nothing.
class ISoundFacade {
 public:
  using Sources = std::vector<Handle<AudioSource>>;

  virtual ~ISoundFacade() = default;

  virtual void Initialise() = 0;

  virtual bool _pMusicMuted() const = 0;
  virtual void _pMusicMuted(bool isMuted) = 0;
  // Without `allowRetrigger`, asking for the current group does nothing, even while it fades out.
  virtual void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) = 0;
  virtual void FadeMusicOut(float fadeTime) = 0;

  // Each gives the source that plays, or none when the pool has no room for the sound.
  Handle<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, float delay = 0, SoundCompletion onCompleted = {},
                                     SoundTag tagName = {}, std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleOneShotCreation({soundGroupID, {}, {}, delay, onCompleted, tagName, spawnBehaviour});
  }
  Handle<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, Vector3 location, float delay = 0,
                                     SoundCompletion onCompleted = {}, SoundTag tagName = {},
                                     std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleOneShotCreation({soundGroupID, location, {}, delay, onCompleted, tagName, spawnBehaviour});
  }
  Handle<AudioSource> PlayOneShotSFX(std::string_view soundGroupID, Handle<SceneObject> followTarget, float delay = 0,
                                     SoundCompletion onCompleted = {}, SoundTag tagName = {},
                                     std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleOneShotCreation({soundGroupID, {}, followTarget, delay, onCompleted, tagName, spawnBehaviour});
  }
  Handle<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, float delay = 0, SoundCompletion onCompleted = {},
                                     SoundTag tagName = {}, std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleLoopingCreation({soundGroupID, {}, {}, delay, onCompleted, tagName, spawnBehaviour});
  }
  Handle<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, Vector3 location, float delay = 0,
                                     SoundCompletion onCompleted = {}, SoundTag tagName = {},
                                     std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleLoopingCreation({soundGroupID, location, {}, delay, onCompleted, tagName, spawnBehaviour});
  }
  Handle<AudioSource> PlayLoopingSFX(std::string_view soundGroupID, Handle<SceneObject> followTarget, float delay = 0,
                                     SoundCompletion onCompleted = {}, SoundTag tagName = {},
                                     std::string_view spawnBehaviour = DEFAULT_BEHAVIOUR) {
    return HandleLoopingCreation({soundGroupID, {}, followTarget, delay, onCompleted, tagName, spawnBehaviour});
  }

  // One-shots come before loops, and a sound that waits out its delay counts. The lists are cleared first.
  virtual Handle<AudioSource> GetPlayingAudioSourceByTag(const SoundTag& tagName) const = 0;
  virtual void GetAllPlayingAudioSourcesByTag(const SoundTag& tagName, Sources& found) const = 0;
  virtual Handle<AudioSource> GetPlayingAudioSourceByClipName(std::string_view clipName) const = 0;
  virtual void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& found) const = 0;

  // A sound that waits out its delay is not stopped.
  virtual void StopAllLoopingAudio() = 0;
  virtual void StopAllLoopingAudioByGroupName(std::string_view soundGroupID) = 0;
  virtual void StopAllLoopingAudioByTag(const SoundTag& tagName) = 0;
  virtual void StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> followTarget) = 0;
  // Stops a one-shot too.
  virtual void StopLoopingAudioByAudioSource(Handle<AudioSource> source) = 0;

  virtual float GetSFXChannelVolumeDB(std::string_view channelName) const = 0;
  virtual void SetSFXChannelVolumeDB(std::string_view channelName, float decibels) = 0;
  virtual void SetSFXChannelVolumeScalar(std::string_view channelName, float scalar) = 0;
  virtual bool GetSFXChannelMute(std::string_view channelName) const = 0;
  virtual void SetSFXChannelMute(std::string_view channelName, bool isMuted) = 0;

  // Its position only. None leaves the listener where it is.
  virtual void MakeAudioListenerTrackTransform(Handle<SceneObject> followTarget) = 0;

 protected:
  virtual Handle<AudioSource> HandleOneShotCreation(SoundRequest request) = 0;
  virtual Handle<AudioSource> HandleLoopingCreation(SoundRequest request) = 0;

 private:
  static constexpr std::string_view DEFAULT_BEHAVIOUR = SoundSpawnBehaviourBase::DEFAULT_NAME;
};
