#pragma once

#include "platform/scene/component.h"

class SFXTrigger;

// Glides its object to a place in one second, however far that is.
class PresentMover : public Component {
 public:
  void MoveToLocation(Handle<SceneObject> target);

 protected:
  void Tick() override;

 private:
  Handle<SFXTrigger> _triggerOnDestination;

  Vector3 _startPos;
  Quaternion _startRot;
  Vector3 _targetPos;
  Quaternion _targetRot;
  float _moveTimer = 0;
  bool _isMoving = false;

  VELTO_REFLECT(PresentMover, Component, _triggerOnDestination, MoveToLocation)
};
