/*
 * Keeps the animator switched off at the start of its state except while a tap's animation runs,
 * and passes a trigger on to the base class only if no earlier animation is still running.
 */
#include "story/phases/animated_phase_progress_trigger.h"

#include "platform/animation/animator.h"

void AnimatedPhaseProgressTrigger::OnCreated() {
  PhaseProgressTrigger::OnCreated();
  Rewind(/*isPlaying=*/false);
}

void AnimatedPhaseProgressTrigger::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  Rewind(/*isPlaying=*/false);
}

void AnimatedPhaseProgressTrigger::Tick() {
  PhaseProgressTrigger::Tick();
  _startedAnimatingThisFrame = false;
  if (_animator->IsEnabled() && _animator->CurrentState().normalizedTime >= 1) Rewind(/*isPlaying=*/false);
}

void AnimatedPhaseProgressTrigger::OnWasInteracted() {
  if (_animator->IsEnabled()) return;
  Rewind(/*isPlaying=*/true);
  _startedAnimatingThisFrame = true;
}

void AnimatedPhaseProgressTrigger::OnTriggered() {
  // If OnWasInteracted has already run in this frame, the animator is enabled by now, and the flag
  // alone lets the trigger of that same tap through.
  if (!_animator->IsEnabled() || _startedAnimatingThisFrame) PhaseProgressTrigger::OnTriggered();
}

void AnimatedPhaseProgressTrigger::Rewind(bool isPlaying) {
  _animator->Play(_animationStateName);
  _animator->SetEnabled(isPlaying);
}
