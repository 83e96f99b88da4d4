/*
 * Moves the object in a straight line at a fixed speed and turns it near the end, with two
 * independent flags that let both happen in the same tick.
 */
#include "story/props/walk_on_enable.h"

#include "platform/animation/animator.h"
#include "platform/time/time.h"

void WalkOnEnable::StartWalking(Handle<SceneObject> from, Handle<SceneObject> to) {
  _fromPoint = from;
  _toPoint = to;
  // Jumps to the start first, so an interrupted walk begins again from there.
  Owner().SetPose(from->Position(), from->Rotation());
  _isWalking = true;
  _isRotating = false;
}

void WalkOnEnable::Tick() {
  if (_isWalking) Walk();
  if (_isRotating) Turn();
}

void WalkOnEnable::Walk() {
  const float step = WALK_SPEED * Time::Delta();
  const float distance = glm::distance(Owner().Position(), _toPoint->Position());
  // At 0.3 per second this is about one second before arrival, enough for a quarter turn; a larger
  // one is finished on the spot.
  if (distance < ROTATE_DISTANCE_THRESHOLD) _isRotating = true;
  // Measured before the move: the tick whose step covers the remaining distance is the last one
  // walked.
  _isWalking = distance > step;
  Owner().SetPosition(Math::MoveTowards(Owner().Position(), _toPoint->Position(), step));
  _animator->SetFloat("Speed", _isWalking ? WALK_SPEED : 0);
}

void WalkOnEnable::Turn() {
  const float step = ROTATE_SPEED * Time::Delta();
  _isRotating = Math::Angle(Owner().Rotation(), _toPoint->Rotation()) > step;
  Owner().SetRotation(Math::RotateTowards(Owner().Rotation(), _toPoint->Rotation(), step));
}
