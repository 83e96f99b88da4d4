#pragma once

#include "story/phases/phase_progress_trigger.h"

class Animator;

// A goal that plays an animation when tapped, and rests on its first pose. A tap during the animation cannot meet it.
class AnimatedPhaseProgressTrigger : public PhaseProgressTrigger {
 public:
  void ResetObject() override;

 protected:
  void OnCreated() override;
  void Tick() override;
  void OnWasInteracted() override;
  void OnTriggered() override;

 private:
  void Rewind(bool isPlaying);

  Handle<Animator> _animator;
  std::string _animationStateName = "HorseBlueHairbrush";

  bool _startedAnimatingThisFrame = false;

  VELTO_REFLECT(AnimatedPhaseProgressTrigger, PhaseProgressTrigger, _animator, _animationStateName)
};
