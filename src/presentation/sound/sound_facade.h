/*
 * Joins the sound set-up to the objects that play it. The reflected fields hold mixer groups, pool
 * sizes and sound groups; Initialise turns them into lookups, two pools, a music player and a
 * listener, which the calls then work on. The interface's non-virtual play calls arrive in
 * HandleOneShotCreation and HandleLoopingCreation, and finished elements go back through
 * OnOneShotSFXCompleted or OnLoopingSFXCompleted.
 */
#pragma once

#include <map>
#include <optional>

#include "core/startup/initialisation_object.h"
#include "presentation/sound/i_sound_facade.h"
#include "presentation/sound/music_player.h"
#include "presentation/sound/sound_facade_pool.h"

// The one sound service, a start-up job that lasts for the run. It makes every audio source when its job starts, and
// does nothing before that. ISoundFacade describes the calls, and content/templates/sound.json is the game's set-up.
//
//   SoundFacade::_pInstance()->PlayOneShotSFX("Thud");
class SoundFacade : public InitialisationObject, public ISoundFacade {
 public:
  // None until the job has started.
  static Handle<SoundFacade> _pInstance() { return *_instance; }

  void startInitialising() override;
  void Initialise() override;
  const std::vector<SoundFacadeSoundEffectInfo>& SoundEffectGroups() const { return soundEffectGroups; }

  // Reads as not muted until Initialise has made the player.
  bool _pMusicMuted() const override { return _musicPlayer && _musicPlayer->IsMuted(); }
  void _pMusicMuted(bool isMuted) override;
  void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) override;
  void FadeMusicOut(float fadeTime) override;

  Handle<AudioSource> GetPlayingAudioSourceByTag(const SoundTag& tagName) const override;
  void GetAllPlayingAudioSourcesByTag(const SoundTag& tagName, Sources& found) const override;
  Handle<AudioSource> GetPlayingAudioSourceByClipName(std::string_view clipName) const override;
  void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& found) const override;

  void StopAllLoopingAudio() override;
  void StopAllLoopingAudioByGroupName(std::string_view soundGroupID) override;
  // Not part of ISoundFacade, so it has to be called on a SoundFacade.
  void StopAllLoopingAudioByClipName(std::string_view clipName);
  void StopAllLoopingAudioByTag(const SoundTag& tagName) override;
  void StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> followTarget) override;
  void StopLoopingAudioByAudioSource(Handle<AudioSource> source) override;

  float GetSFXChannelVolumeDB(std::string_view channelName) const override;
  void SetSFXChannelVolumeDB(std::string_view channelName, float decibels) override;
  void SetSFXChannelVolumeScalar(std::string_view channelName, float scalar) override;
  bool GetSFXChannelMute(std::string_view channelName) const override;
  bool GetSFXChannelMute(const AudioMixerGroup& group) const;
  void SetSFXChannelMute(std::string_view channelName, bool isMuted) override;

  void MakeAudioListenerTrackTransform(Handle<SceneObject> followTarget) override;

 protected:
  void OnCreated() override;
  void Tick() override;
  void LateTick() override;

  Handle<AudioSource> HandleOneShotCreation(SoundRequest request) override;
  Handle<AudioSource> HandleLoopingCreation(SoundRequest request) override;

  // Give a finished element back to the pool it came from.
  void OnOneShotSFXCompleted(SoundFacadePooledElement& element) { _oneShotPool.ReturnToPool(element); }
  // The pool must be the right one: ReturnToPool looks for the element among its own and ignores a
  // stranger, which would then stay in use where it came from.
  void OnLoopingSFXCompleted(SoundFacadePooledElement& element) { _loopingPool.ReturnToPool(element); }

 private:
  // The transparent std::less<> lets a std::string_view be looked up without building a
  // std::string first.
  template <class Record>
  using Lookup = std::map<std::string, Record*, std::less<>>;

  void ReportMissingMixerGroups() const;
  void FillLookups();
  template <class Record>
  Record* Find(const Lookup<Record>& lookup, std::string_view kind, std::string_view name) const;
  const SoundFacadeChannel* ChannelOf(const AudioMixerGroup* group) const;
  // The shared path of both kinds of effect. `onCompleted` must lead back to the same pool that is
  // passed in.
  Handle<AudioSource> HandleCreation(SoundFacadePool& pool, SoundRequest request, bool isLoop,
                                     SoundFacadePooledElement::PoolReturn onCompleted);

  static inline RunLocal<Handle<SoundFacade>> _instance;

  std::shared_ptr<AudioMixerGroup> mixerMusicMaster;
  std::shared_ptr<AudioMixerGroup> mixerMusicTrack1;  // must expose "Music1Volume"
  std::shared_ptr<AudioMixerGroup> mixerMusicTrack2;  // must expose "Music2Volume"
  // The first entry is the default: FillLookups gives its mixer to effect groups that have none.
  std::vector<SoundFacadeChannel> sfxMixerChannels;
  // The most one-shots in use at once, as the pool does not grow. With all 32 in use, a request
  // for another takes over a sound of lower priority or gets none. A size below 0 acts as 0.
  int oneShotPoolSize = 32;
  int loopingPoolSize = 16;
  std::vector<SoundFacadeMusicInfo> music;
  std::vector<SoundFacadeSoundEffectInfo> soundEffectGroups;

  // These point into the lists above, which keep their size once the scene has loaded.
  Lookup<SoundFacadeMusicInfo> _musicLookup;
  Lookup<SoundFacadeSoundEffectInfo> _sfxLookup;
  // Two ways to one record: by mixer name for the public calls, and by mixer address for
  // ChannelOf.
  Lookup<SoundFacadeChannel> _sfxChannels;
  std::map<const AudioMixerGroup*, SoundFacadeChannel*> _sfxChannelsByGroup;

  // Empty until Initialise, since its constructor needs the owner object and the mixer groups;
  // hence the checks before its use.
  std::optional<MusicPlayer> _musicPlayer;
  SoundFacadePool _oneShotPool;
  SoundFacadePool _loopingPool;
  Handle<SceneObject> _listener;
  Handle<SceneObject> _audioListenerFollowTransform;
  bool _initialised = false;

  VELTO_REFLECT(SoundFacade, InitialisationObject, mixerMusicMaster, mixerMusicTrack1, mixerMusicTrack2,
                sfxMixerChannels, oneShotPoolSize, loopingPoolSize, music, soundEffectGroups)
};
