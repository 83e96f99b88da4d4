#pragma once

#include "platform/scene/component.h"

class Animator;

// Walks its object from one place to another whenever it is enabled, and turns it to that place's heading at the end.
class WalkOnEnable : public Component {
 public:
  void StartWalking(Handle<SceneObject> from, Handle<SceneObject> to);

 protected:
  void OnEnabled() override { StartWalking(_fromPoint, _toPoint); }
  void Tick() override;

 private:
  static constexpr float WALK_SPEED = 0.3f;  // per second
  static constexpr float ROTATE_SPEED = 90;  // degrees per second
  static constexpr float ROTATE_DISTANCE_THRESHOLD = 0.3f;

  void Walk();
  void Turn();

  Handle<Animator> _animator;
  Handle<SceneObject> _fromPoint;
  Handle<SceneObject> _toPoint;

  bool _isWalking = false;
  bool _isRotating = false;

  VELTO_REFLECT(WalkOnEnable, Component, _animator, _fromPoint, _toPoint)
};
