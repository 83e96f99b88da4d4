#pragma once

#include "platform/scene/component.h"

class SoundFacade;

// Drives the sound facade from switches. Each acts once, in the next frame that has a facade, and clears itself.
class TestSF : public Component {
 public:
  bool crossfade1 = false;
  bool crossfade2 = false;
  bool fadeOut = false;
  bool muteMusic = false;
  bool testSound = false;
  bool testSound2 = false;
  bool testSoundRetriggerPitch = false;
  bool testSoundRetrigger = false;
  bool testGameMute = false;
  bool testLoop = false;
  float gameChannelVolumeDB = 0;  // set in every frame

 protected:
  void Tick() override;

 private:
  void ToggleLoop(SoundFacade& sound);

  bool _isLoop = false;

  VELTO_REFLECT(TestSF, Component, crossfade1, crossfade2, fadeOut, muteMusic, testSound, testSound2,
                testSoundRetriggerPitch, testSoundRetrigger, testGameMute, testLoop, gameChannelVolumeDB)
};
