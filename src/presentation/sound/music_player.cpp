/*
 * Plays music on two looping sources and moves between them through the volume parameters of their
 * mixer groups. Play picks the track that is not current, loads it and starts it, while FadeOut
 * heads for silence on both. With a positive time, either one records a start time and start
 * levels; Update then has to run regularly to move the levels, until EndFade sets the final ones
 * and stops what has faded out. _currentMusicState decides which way the levels go.
 */
#include "presentation/sound/music_player.h"

#include "math/easing.h"
#include "platform/time/time.h"

MusicPlayer::MusicPlayer(SceneObject& parent, std::shared_ptr<AudioMixerGroup> group1,
                         std::shared_ptr<AudioMixerGroup> group2)
    : _asMusic1(MakeTrack("Music1", parent, std::move(group1), MIXER_PARAM_MUSIC1_VOL)),
      _asMusic2(MakeTrack("Music2", parent, std::move(group2), MIXER_PARAM_MUSIC2_VOL)) {
  // Both start silent, so the first cross-fade rises from MIN_DB, as BeginFade takes its start
  // levels from the mixer.
  SetLevels(MIN_DB, MIN_DB);
}

Handle<AudioSource> MusicPlayer::MakeTrack(std::string name, SceneObject& parent,
                                           std::shared_ptr<AudioMixerGroup> group, std::string_view parameter) {
  if (!group) {
    group = std::make_shared<AudioMixerGroup>();
    group->volumeParameter = parameter;
  }
  AudioSource& source = SceneObject::Create(std::move(name), parent).AddComponent<AudioSource>();
  source.spatialBlend = 0;
  source.loop = true;
  source.output = std::move(group);
  return source;
}

void MusicPlayer::Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger) {
  // Groups are compared by address, so two records with equal content count as different music.
  if (std::exchange(_currentMusicGroup, &group) == &group && !allowRetrigger) return;
  // From NONE as well as from TRACK2, the music goes to track 1.
  const bool toTrack2 = _currentMusicState == EMUSIC_STATE::TRACK1;
  AudioSource& incoming = toTrack2 ? *_asMusic2 : *_asMusic1;
  AudioSource& outgoing = toTrack2 ? *_asMusic1 : *_asMusic2;
  _currentMusicState = toTrack2 ? EMUSIC_STATE::TRACK2 : EMUSIC_STATE::TRACK1;

  // The outgoing track plays on until the fade has ended.
  if (crossFadeTime > 0) BeginFade(crossFadeTime);
  // This also restores the volume, which Silence may have set to 0 on this source.
  Load(incoming, group);
  if (crossFadeTime <= 0) {
    Silence(outgoing);
    toTrack2 ? SetLevels(MIN_DB, MAX_DB) : SetLevels(MAX_DB, MIN_DB);
  }
  incoming.pan = group.pan;
  incoming.Play();
}

void MusicPlayer::FadeOut(float fadeTime) {
  _currentMusicState = EMUSIC_STATE::NONE;
  if (fadeTime > 0) return BeginFade(fadeTime);
  Silence(*_asMusic1);
  Silence(*_asMusic2);
  SetLevels(MIN_DB, MIN_DB);
  // With no fade to wait for, the group is forgotten at once, and Play can start the same one
  // again without allowRetrigger.
  _currentMusicGroup = nullptr;
}

void MusicPlayer::Update() {
  if (!_isMusicFading) return;
  const float elapsed = Time::RealNow() - _musicFadeStartTime;
  if (elapsed / _musicFadeDuration >= 1) return EndFade();

  using enum Easing::EaseType;
  // The curves hold the outgoing track up early and bring the incoming one in fast. At 1 s of a 2
  // s fade, out is about 0.13 and in about 0.87, so the old track has gone 13% of its way down in
  // decibels and the new one 87% of its way up.
  const float out = Easing::Ease(EaseInCircle, elapsed, _musicFadeDuration, 0.0f, 1.0f);
  const float in = Easing::Ease(EaseOutCircle, elapsed, _musicFadeDuration, 0.0f, 1.0f);
  switch (_currentMusicState) {
    case EMUSIC_STATE::TRACK1:
      return SetLevels(Math::Lerp(_music1FadeStartDB, MAX_DB, in), Math::Lerp(_music2FadeStartDB, MIN_DB, out));
    case EMUSIC_STATE::TRACK2:
      return SetLevels(Math::Lerp(_music1FadeStartDB, MIN_DB, out), Math::Lerp(_music2FadeStartDB, MAX_DB, in));
    case EMUSIC_STATE::NONE:
      return SetLevels(Math::Lerp(_music1FadeStartDB, MIN_DB, out), Math::Lerp(_music2FadeStartDB, MIN_DB, out));
  }
}

void MusicPlayer::Load(AudioSource& source, const SoundFacadeMusicInfo& group) {
  source.clip = group.GetClip();
  source.volume = group.volume;
}

void MusicPlayer::Silence(AudioSource& source) {
  source.volume = 0;
  source.Stop();
}

void MusicPlayer::SetLevels(float music1DB, float music2DB) {
  AudioMixer::SetDecibels(MIXER_PARAM_MUSIC1_VOL, music1DB);
  AudioMixer::SetDecibels(MIXER_PARAM_MUSIC2_VOL, music2DB);
}

// From where the levels stand, so that a fade that interrupts another goes on smoothly.
void MusicPlayer::BeginFade(float duration) {
  _isMusicFading = true;
  _musicFadeStartTime = Time::RealNow();
  _musicFadeDuration = duration;
  _music1FadeStartDB = AudioMixer::Decibels(MIXER_PARAM_MUSIC1_VOL);
  _music2FadeStartDB = AudioMixer::Decibels(MIXER_PARAM_MUSIC2_VOL);
}

void MusicPlayer::EndFade() {
  // The last Update may have stopped short of the targets, so the exact end levels are set below.
  _isMusicFading = false;
  switch (_currentMusicState) {
    case EMUSIC_STATE::TRACK1: SetLevels(MAX_DB, MIN_DB); return _asMusic2->Stop();
    case EMUSIC_STATE::TRACK2: SetLevels(MIN_DB, MAX_DB); return _asMusic1->Stop();
    case EMUSIC_STATE::NONE:
      SetLevels(MIN_DB, MIN_DB);
      _asMusic1->Stop();
      _asMusic2->Stop();
      _currentMusicGroup = nullptr;
  }
}
