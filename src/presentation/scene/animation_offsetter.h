#pragma once

#include "platform/scene/component.h"

// Sets where the clips of the ClipPlayer beside it start and how fast they run, so that copies do not move in step.
class AnimationOffsetter : public Component {
 public:
  float offset = 0;  // normalised time
  float timescale = 1;

 protected:
  void OnFirstFrame() override;

 private:
  bool _randomOffset = false;  // drawn for each clip

  VELTO_REFLECT(AnimationOffsetter, Component, offset, _randomOffset, timescale)
};
