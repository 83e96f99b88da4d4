/*
 * Steps the twinkle sound through intro, loop and outro. PlayTwinkle and StopTwinkle state what is
 * wanted, Tick times the change from intro to loop and the end of the loop, and the outro's
 * callback returns the state to NOT_PLAYING.
 */
#include "story/interactives/twinkle_manager.h"

#include "platform/audio/audio_clip.h"
#include "platform/time/time.h"
#include "presentation/sound/sound_facade.h"
#include "story/story_sounds.h"

void TwinkleManager::PlayTwinkle() {
  if (!SoundFacade::_pInstance()) return;
  Initialise();
  // Starting again during the intro cancels a stop that was waiting for its end.
  _doWantStopLoop = false;
  if (_currentStake == TwinkleState::INTRO || _currentStake == TwinkleState::MAIN_LOOP) return;

  _currentStake = TwinkleState::INTRO;
  _introStartTime = Time::RealNow();
  StorySounds::Play(GlobalDefines::SFX_TWINKLE_INTRO);
}

void TwinkleManager::StopTwinkle() {
  _doWantStopLoop = true;
  // During an intro only the wish is kept, and OnIntroComplete acts on it.
  if (_currentStake == TwinkleState::MAIN_LOOP) StopMainLoop();
}

void TwinkleManager::Tick() {
  const float introPlayTime = Time::RealNow() - _introStartTime;
  // An intro of 2 seconds hands over after 1.95. If no length was found it stays 0, and the
  // handover comes at the next Tick.
  if (_currentStake == TwinkleState::INTRO && introPlayTime >= _introLength - PLAYBACK_OVERLAP) OnIntroComplete();
  if (_stopMainLoopTimer <= 0) return;
  _stopMainLoopTimer -= Time::RealDelta();
  if (_stopMainLoopTimer <= 0) StopMainLoopPlayback();
}

void TwinkleManager::Initialise() {
  // PlayTwinkle checks for the SoundFacade before this, so a call that comes too early does not
  // use up the only run.
  if (std::exchange(_hasInitialised, true)) return;
  for (const SoundFacadeSoundEffectInfo& group : SoundFacade::_pInstance()->SoundEffectGroups()) {
    if (group.soundGroupName != GlobalDefines::SFX_TWINKLE_INTRO || group.audioClips.empty()) continue;
    if (const auto& clip = group.audioClips.front()) _introLength = clip->Length();
  }
}

void TwinkleManager::OnIntroComplete() {
  if (_doWantStopLoop) {
    PlayOutro();
    return;
  }
  _currentStake = TwinkleState::MAIN_LOOP;
  SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::SFX_TWINKLE_MAIN_LOOP);
}

void TwinkleManager::StopMainLoop() {
  // The outro starts now and the loop sounds on beneath it for 0.05 seconds, until Tick stops it.
  _stopMainLoopTimer = PLAYBACK_OVERLAP;
  PlayOutro();
}

void TwinkleManager::StopMainLoopPlayback() {
  SoundFacade::_pInstance()->StopAllLoopingAudioByGroupName(GlobalDefines::SFX_TWINKLE_MAIN_LOOP);
}

void TwinkleManager::PlayOutro() {
  _doWantStopLoop = false;
  _currentStake = TwinkleState::OUTRO;
  SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SFX_TWINKLE_OUTRO, 0,
                                            Weakly(this, [this](const auto& /*effect*/) { OnOutroComplete(); }));
}

void TwinkleManager::OnOutroComplete() {
  // A new intro may have begun over it.
  if (_currentStake == TwinkleState::OUTRO) _currentStake = TwinkleState::NOT_PLAYING;
}
