/*
 * Runs a timer for the motion: OnTriggered starts it, Tick passes its share of MotionTime to
 * ShowMotion, and the last tick passes exactly 1 before OnMotionFinished.
 */
#include "story/interactives/interactive_motion.h"

#include "platform/time/time.h"

void InteractiveMotion::ResetObject() {
  InteractionTrigger::ResetObject();
  _isMoving = false;
}

void InteractiveMotion::OnTriggered() {
  if (_isMoving && !CanRestart()) return;
  InteractionTrigger::OnTriggered();
  _isMoving = true;
  _timer = 0;
  OnMotionStarted();
}

void InteractiveMotion::Tick() {
  InteractionTrigger::Tick();
  if (!_isMoving) return;
  _timer += Time::Delta();
  // Decided before the division, so that a motion time of 0 goes straight to ratio 1.
  _isMoving = _timer < MotionTime();
  ShowMotion(_isMoving ? _timer / MotionTime() : 1);
  if (!_isMoving) OnMotionFinished();
}

float InteractiveMotion::Swing(float ratio, int numSwings) {
  return std::sin(2 * Math::PI * ratio * static_cast<float>(numSwings));
}
