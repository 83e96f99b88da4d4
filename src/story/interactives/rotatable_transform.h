#pragma once

#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"

// Something that spins, with its axes and its top speed.
struct RotatableTransform {
  // By as much as it would turn in that many seconds at its top speed; fewer than none turn it back.
  void Turn(float secondsAtMaxSpeed) const;

  Handle<SceneObject> _transformToRotate;  // without one, nothing turns
  Vector3 _initialEuler;
  float _degreesPerSecMaxSpeed = 180;
  bool _doXAxis = false;
  bool _doYAxis = true;
  bool _doZAxis = false;

  VELTO_RECORD(RotatableTransform, _transformToRotate, _initialEuler, _degreesPerSecMaxSpeed, _doXAxis, _doYAxis,
               _doZAxis)
};

// One frame of winding a speed ratio up or down, where a change of 1 takes `windTime` seconds.
float WindTowards(float speedRatio, float target, float windTime);
