#pragma once

#include "platform/reflect/enums.h"
#include "platform/scene/component.h"

// The sound of the finger's sparkle: an intro, a loop and an outro, which overlap a little and never stack up however
// often the InteractivityRaycastManager starts and stops it. It runs on real time.
class TwinkleManager : public Component {
 public:
  enum class TwinkleState { NOT_PLAYING, INTRO, MAIN_LOOP, OUTRO };
  VELTO_NESTED_ENUM(TwinkleState, NOT_PLAYING, INTRO, MAIN_LOOP, OUTRO)

  void PlayTwinkle();
  // An intro plays to its end first.
  void StopTwinkle();

  TwinkleState State() const { return _currentStake; }

 protected:
  void Tick() override;

 private:
  static constexpr float PLAYBACK_OVERLAP = 0.05f;  // seconds

  void Initialise();
  void OnIntroComplete();
  void StopMainLoop();
  void StopMainLoopPlayback();
  void PlayOutro();
  void OnOutroComplete();

  TwinkleState _currentStake = TwinkleState::NOT_PLAYING;
  bool _doWantStopLoop = false;
  bool _hasInitialised = false;
  float _introLength = 0;
  float _introStartTime = 0;
  float _stopMainLoopTimer = 0;

  VELTO_REFLECT(TwinkleManager, Component)
};
