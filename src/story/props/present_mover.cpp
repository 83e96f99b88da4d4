/*
 * Records both poses when a move begins, blends between them on each tick, and fires the optional
 * sound trigger once on arrival.
 */
#include "story/props/present_mover.h"

#include "platform/time/time.h"
#include "story/interactives/sfx_trigger.h"

void PresentMover::MoveToLocation(Handle<SceneObject> target) {
  // A call during a glide starts over from the current pose. A target that moves afterwards is not
  // followed.
  _startPos = Owner().Position();
  _startRot = Owner().Rotation();
  _targetPos = target->Position();
  _targetRot = target->Rotation();
  _moveTimer = 0;
  _isMoving = true;
}

void PresentMover::Tick() {
  if (!_isMoving) return;
  _moveTimer += Time::Delta();
  Owner().SetPose(Math::Lerp(_startPos, _targetPos, _moveTimer), Math::Lerp(_startRot, _targetRot, _moveTimer));
  _isMoving = _moveTimer < 1;
  if (!_isMoving && _triggerOnDestination) _triggerOnDestination->Trigger();
}
