#pragma once

#include "platform/scene/component.h"

// After every frame, eases its object towards a point beside one target and turns it towards another. Offsets and
// easing go by a frame whose forward axis leads from the first target to the second.
class SimpleCamera : public Component {
 protected:
  void LateTick() override;
  void OnDrawGizmos() override;

 private:
  void Follow(Vector3 up);
  void Turn(Vector3 up);
  void LimitPitch();

  Handle<SceneObject> _targetPosition;  // without it, nothing moves
  Handle<SceneObject> _targetLookAt;
  Handle<SceneObject> _up;  // lends its up axis in place of the world's
  // The share of the way that is still left after a second.
  Vector3 _positionEaseTime{0.01f};
  float _rotationEaseTime = 0.01f;
  float _maxLookUpAngle = 90;
  float _maxLookDownAngle = 90;
  Vector3 _offsetPosition;
  Vector3 _offsetLookAt;                    // along the axes of _targetLookAt
  Vector3 _defaultForward = Math::FORWARD;  // without _targetLookAt

  // The last frame's results.
  Vector3 _alignedOffsetFromDesiredPos;
  Vector3 _thisToDesiredPos;
  Vector3 _desiredPos;
  Vector3 _lookAtPos;

  VELTO_REFLECT(SimpleCamera, Component, _targetPosition, _targetLookAt, _up, _positionEaseTime, _rotationEaseTime,
                _maxLookUpAngle, _maxLookDownAngle, _offsetPosition, _offsetLookAt, _defaultForward)
};
