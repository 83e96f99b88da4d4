#include "presentation/sound/music_player.h"

#include "math/easing.h"
#include "platform/time/time.h"

MusicPlayer::MusicPlayer(SceneObject& parent, std::shared_ptr<AudioMixerGroup> group1,
                         std::shared_ptr<AudioMixerGroup> group2)
    : _tracks{MakeTrack(EMUSIC_STATE::TRACK1, MIXER_PARAM_MUSIC1_VOL, SceneObject::Create("Music1", parent), group1),
              MakeTrack(EMUSIC_STATE::TRACK2, MIXER_PARAM_MUSIC2_VOL, SceneObject::Create("Music2", parent), group2)} {
  Settle();
}

MusicPlayer::Track MusicPlayer::MakeTrack(EMUSIC_STATE state, std::string_view parameter, SceneObject& object,
                                          std::shared_ptr<AudioMixerGroup> group) {
  if (!group) {
    group = std::make_shared<AudioMixerGroup>();
    group->volumeParameter = parameter;
  }
  AudioSource& source = object.AddComponent<AudioSource>();
  source.loop = true;
  source.output = std::move(group);
  return {state, parameter, source};
}

void MusicPlayer::Play(const SoundFacadeMusicInfo& group, float crossFadeTime, bool allowRetrigger) {
  if (std::exchange(_currentMusicGroup, &group) == &group && !allowRetrigger) return;
  const Track& incoming = _tracks[_currentMusicState == EMUSIC_STATE::TRACK1 ? 1 : 0];
  _currentMusicState = incoming.state;
  crossFadeTime > 0 ? BeginFade(crossFadeTime) : Settle();
  incoming.source->clip = group.GetClip();
  incoming.source->volume = group.volume;
  incoming.source->pan = group.pan;
  incoming.source->Play();
}

void MusicPlayer::FadeOut(float fadeTime) {
  _currentMusicState = EMUSIC_STATE::NONE;
  fadeTime > 0 ? BeginFade(fadeTime) : Settle();
}

void MusicPlayer::Update() {
  if (!_isMusicFading) return;
  const float elapsed = Time::RealNow() - _musicFadeStartTime;
  if (elapsed >= _musicFadeDuration) {
    _isMusicFading = false;
    return Settle();
  }
  for (const Track& track : _tracks) {
    const bool isIncoming = track.state == _currentMusicState;
    const auto curve = isIncoming ? Easing::EaseType::EaseOutCircle : Easing::EaseType::EaseInCircle;
    const float target = isIncoming ? MAX_DB : MIN_DB;
    AudioMixer::SetDecibels(track.parameter,
                            Easing::Ease(curve, elapsed, _musicFadeDuration, track.fadeStartDB, target));
  }
}

void MusicPlayer::BeginFade(float duration) {
  _isMusicFading = true;
  _musicFadeStartTime = Time::RealNow();
  _musicFadeDuration = duration;
  for (Track& track : _tracks) track.fadeStartDB = AudioMixer::Decibels(track.parameter);
}

void MusicPlayer::Settle() {
  for (const Track& track : _tracks) {
    const bool isCurrent = track.state == _currentMusicState;
    AudioMixer::SetDecibels(track.parameter, isCurrent ? MAX_DB : MIN_DB);
    if (!isCurrent) track.source->Stop();
  }
  if (_currentMusicState == EMUSIC_STATE::NONE) _currentMusicGroup = nullptr;
}
