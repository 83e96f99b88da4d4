#pragma once

#include "platform/base/handle.h"
#include "platform/geometry/vector.h"

class ActorBase;

// What a brain last noted about its target. Directions have unit length, and like the distance they run from the
// owner's look origin to the target point.
struct TargetInfo {
  void Reset() { *this = {}; }

  bool _fullyOnScreen = false;
  bool _dummyTarget = false;
  Handle<ActorBase> _actorTarget;
  float _speed = 0;
  float _distToTarget = 0;
  Vector3 _positionFloor;   // where the target stands
  Vector3 _positionTarget;  // where to aim
  Vector3 _forward;
  Vector3 _moveDir;
  Vector3 _dirToTarget;
  Vector3 _dirToTargetFlat;
};
