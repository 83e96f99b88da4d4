#pragma once

#include "presentation/sound/sound_groups.h"

// The SoundFacade's two music tracks, which take turns so that one can fade out while the other fades in. The facade
// owns it, and its object the tracks' sources. Fades run on real time, through the volume parameters of the tracks'
// mixer groups.
class MusicPlayer {
 public:
  static constexpr float MIN_DB = AudioMixer::SILENT_DECIBELS;
  static constexpr float MAX_DB = 0;
  static constexpr std::string_view MIXER_PARAM_MUSIC1_VOL = "Music1Volume";
  static constexpr std::string_view MIXER_PARAM_MUSIC2_VOL = "Music2Volume";
  // The master group's parameter, which is left to the mixer's own set-up.
  static constexpr std::string_view MIXER_PARAM_MUSIC_MASTER_VOL = "MusicMasterVolume";

  // The tracks become children of `parent`. One without a mixer group gets a bare one, so that it still fades.
  MusicPlayer(SceneObject& parent, std::shared_ptr<AudioMixerGroup> group1, std::shared_ptr<AudioMixerGroup> group2);

  bool IsMuted() const { return _asMusic1->mute || _asMusic2->mute; }
  void SetMuted(bool isMuted) { _asMusic1->mute = _asMusic2->mute = isMuted; }

  // A time of 0 or less acts at once, and leaves a fade that is under way to run out towards the new state.
  void Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger);
  void FadeOut(float fadeTime);
  void Update();

 private:
  enum class EMUSIC_STATE { NONE, TRACK1, TRACK2 };

  static Handle<AudioSource> MakeTrack(std::string name, SceneObject& parent, std::shared_ptr<AudioMixerGroup> group,
                                       std::string_view parameter);
  static void Load(AudioSource& source, const SoundFacadeMusicInfo& group);
  static void Silence(AudioSource& source);
  static void SetLevels(float music1DB, float music2DB);
  void BeginFade(float duration);
  void EndFade();

  Handle<AudioSource> _asMusic1;
  Handle<AudioSource> _asMusic2;
  EMUSIC_STATE _currentMusicState = EMUSIC_STATE::NONE;      // the current or incoming track
  const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;  // kept until it has faded out
  bool _isMusicFading = false;
  float _musicFadeStartTime = 0;
  float _musicFadeDuration = 0;
  float _music1FadeStartDB = MIN_DB;
  float _music2FadeStartDB = MIN_DB;
};
