#pragma once

#include "story/interactives/interactive_object.h"

// Spins while a finger rests on it and for a little longer. Once it slows down, it must stop before it can start again.
class InteractiveRotate : public InteractiveObject {
 public:
  void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false) override;
  void ResetObject() override;

 protected:
  void Tick() override;

 private:
  enum class MovementState { NOT_MOVING, WINDING_UP, FULL_SPEED, WINDING_DOWN };

  void UpdateSpeed(bool isTouched);

  Handle<SceneObject> _targetTransform;  // its own object, when none is given
  float _degreesPerSecMaxSpeed = 180;
  bool _doXAxis = false;
  bool _doYAxis = true;
  bool _doZAxis = false;
  float _windUpTime = 1;
  float _sustainAfterInteractionStopsTime = 1;
  float _windDownTime = 1;

  MovementState _currentState = MovementState::NOT_MOVING;
  float _speedRatio = 0;
  float _lastInteractionTimer = 0;
  bool _wasInteractedThisUpdate = false;

  VELTO_REFLECT(InteractiveRotate, InteractiveObject, _targetTransform, _degreesPerSecMaxSpeed, _doXAxis, _doYAxis,
                _doZAxis, _windUpTime, _sustainAfterInteractionStopsTime, _windDownTime)
};
