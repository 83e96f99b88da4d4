/*
 * Polls a set of switches in every frame and turns each one that is set into a call on the sound
 * facade. The channel volume has no switch and is sent each time. Without a facade the tick ends
 * before a switch is read, so the switches stay set.
 */
#include "devtools/testrigs/test_sf.h"

#include "presentation/sound/sound_facade.h"

namespace {

constexpr std::string_view CHANNEL = "Game";
constexpr float FADE_TIME = 2;

// Reads a switch and clears it in one step, or it would fire again in the next frame.
bool Take(bool& isSet) { return std::exchange(isSet, false); }

}  // namespace

void TestSF::Tick() {
  const Handle<SoundFacade> sound = SoundFacade::_pInstance();
  if (!sound) return;
  sound->SetSFXChannelVolumeDB(CHANNEL, gameChannelVolumeDB);

  if (Take(crossfade1)) sound->PlayMusic("Battle", FADE_TIME, false);
  if (Take(crossfade2)) sound->PlayMusic("Title", FADE_TIME, false);
  if (Take(fadeOut)) sound->FadeMusicOut(FADE_TIME);
  if (Take(muteMusic)) sound->_pMusicMuted(!sound->_pMusicMuted());
  if (Take(testSound)) sound->PlayOneShotSFX("Test");
  if (Take(testSound2)) sound->PlayOneShotSFX("Test2");
  if (Take(testLoop)) ToggleLoop(*sound);
  if (Take(testSoundRetrigger)) sound->PlayOneShotSFX("Test", 0.0f, {}, {}, "SoundSpawnBehaviourRetrigger");
  if (Take(testSoundRetriggerPitch)) sound->PlayOneShotSFX("Test", 0.0f, {}, {}, "SoundSpawnBehaviourIncreasePitch");
  if (Take(testGameMute)) sound->SetSFXChannelMute(CHANNEL, !sound->GetSFXChannelMute(CHANNEL));
}

// It is started by its group and stopped by its clip, so the scene must pair the two.
void TestSF::ToggleLoop(SoundFacade& sound) {
  // Goes by the rig's own record of what it last asked for, and doesn't ask the facade whether the
  // loop is playing.
  if (_isLoop) {
    sound.StopAllLoopingAudioByClipName("force_field");
  } else {
    sound.PlayLoopingSFX("LoopTest");
  }
  _isLoop = !_isLoop;
}
