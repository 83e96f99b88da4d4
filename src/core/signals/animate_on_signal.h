#pragma once

#include "platform/animation/clip_player.h"

// Plays a clip of its object's ClipPlayer when signalled.
class AnimateOnSignal : public Component {
 public:
  void OnSignal();

 private:
  std::string _animName;  // empty for the default clip
  PlayMode _playMode = PlayMode::STOP_OTHERS;

  VELTO_REFLECT(AnimateOnSignal, Component, _animName, _playMode, OnSignal)
};
