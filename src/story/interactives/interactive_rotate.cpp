/*
 * Turns touches into a spin that winds up, holds and winds down. OnInteracted only raises a flag;
 * the next Tick takes it, lets UpdateSpeed advance the state and the speed, turns the object and
 * then sets the sustain timer.
 */
#include "story/interactives/interactive_rotate.h"

#include "platform/time/time.h"
#include "story/interactives/rotatable_transform.h"

void InteractiveRotate::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  _wasInteractedThisUpdate = true;
  InteractiveObject::OnInteracted(wasMouseDownLastFrame, doSupressCallback);
}

void InteractiveRotate::ResetObject() {
  InteractiveObject::ResetObject();
  _currentState = MovementState::NOT_MOVING;
  _speedRatio = 0;
  _lastInteractionTimer = 0;
  _wasInteractedThisUpdate = false;
  if (_targetTransform) _targetTransform->SetLocalRotation(Math::IDENTITY);
}

void InteractiveRotate::Tick() {
  InteractiveObject::Tick();
  const bool isTouched = std::exchange(_wasInteractedThisUpdate, false);
  if (_currentState == MovementState::NOT_MOVING) {
    if (!isTouched) return;
    _currentState = MovementState::WINDING_UP;
  }
  UpdateSpeed(isTouched);

  const Handle<SceneObject> turned = _targetTransform ? _targetTransform : Owner();
  // At half speed, with 180 degrees a second and a frame of 0.02 seconds, this is 0.01 seconds'
  // worth, or 1.8 degrees.
  RotatableTransform{turned, {}, _degreesPerSecMaxSpeed, _doXAxis, _doYAxis, _doZAxis}.Turn(_speedRatio *
                                                                                            Time::Delta());
  _lastInteractionTimer =
      isTouched ? _sustainAfterInteractionStopsTime : Math::MoveTowards(_lastInteractionTimer, 0, Time::Delta());
}

void InteractiveRotate::UpdateSpeed(bool isTouched) {
  // The timer still holds the last frame's value here. It can also run out during the wind-up, so
  // the slowdown may start below full speed: from a ratio of 0.5 it takes half of _windDownTime.
  if (!isTouched && _lastInteractionTimer == 0) _currentState = MovementState::WINDING_DOWN;

  if (_currentState == MovementState::WINDING_UP) {
    _speedRatio = WindTowards(_speedRatio, 1, _windUpTime);
    if (_speedRatio == 1) _currentState = MovementState::FULL_SPEED;
  } else if (_currentState == MovementState::WINDING_DOWN) {
    _speedRatio = WindTowards(_speedRatio, 0, _windDownTime);
    if (_speedRatio == 0) _currentState = MovementState::NOT_MOVING;
  }
}
