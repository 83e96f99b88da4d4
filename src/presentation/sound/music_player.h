#pragma once

#include <array>

#include "presentation/sound/sound_groups.h"

// The SoundFacade's two music tracks, which take turns so that one can fade out while the other fades in.
// Fades run on real time, through the volume parameters of the tracks' mixer groups.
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

  bool IsMuted() const { return _tracks[0].source->mute || _tracks[1].source->mute; }
  void SetMuted(bool isMuted) { _tracks[0].source->mute = _tracks[1].source->mute = isMuted; }

  // A time of 0 or less acts at once, and leaves a fade that is under way to run out towards the new state.
  void Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger);
  void FadeOut(float fadeTime);
  void Update();

 private:
  enum class EMUSIC_STATE { NONE, TRACK1, TRACK2 };

  struct Track {
    EMUSIC_STATE state;  // the one in which it is the current track
    std::string_view parameter;
    Handle<AudioSource> source;
    float fadeStartDB = MIN_DB;
  };

  static Track MakeTrack(EMUSIC_STATE state, std::string_view parameter, SceneObject& object,
                         std::shared_ptr<AudioMixerGroup> group);
  void BeginFade(float duration);
  // Puts the tracks where a fade would leave them.
  void Settle();

  std::array<Track, 2> _tracks;
  EMUSIC_STATE _currentMusicState = EMUSIC_STATE::NONE;
  const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;  // kept until it has faded out
  bool _isMusicFading = false;
  float _musicFadeStartTime = 0;
  float _musicFadeDuration = 0;
};
