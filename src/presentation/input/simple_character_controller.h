#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "presentation/input/simple_input_keyboard.h"

class CharacterController;

// Walks, runs, turns and jumps its object from the keyboard, by way of the CharacterController beside it.
class SimpleCharacterController : public Component {
 public:
  // Speeds up along the ground for one frame, but never beyond `speed` in that direction.
  void Move(Vector3 direction, float speed);
  virtual void Jump() { _velocity.y += _jumpVel; }
  // For subclasses; called when Attack goes down.
  virtual void HandleInput(SimpleInputControl) {}

  Vector3 _pVelocity() const { return _velocity; }
  // Since the last frame ended; 0 in a pause.
  float _pLocalHorizontalSpeed() const;

 protected:
  void OnCreated() override;
  void Tick() override;
  void LateTick() override { _prevPosLocal = Owner().LocalPosition(); }

 private:
  static constexpr float GROUNDED_GRAVITY = -1;
  // Just above the square of that, so that a character at rest is not moved.
  static constexpr float SQR_MIN_MOVE_SPEED = 1.1f;
  static constexpr float RUN_FACTOR = 4;

  void Steer(const InputFacade& input);
  void TurnTowardsVelocity();
  void ApplyDampingAndGravity();

  float _moveSpeed = 6;
  Handle<SceneObject> _movementRelativeTransform;  // directions are taken along its axes
  Vector3 _relativeForward = Math::FORWARD;
  Vector3 _relativeRight = Math::RIGHT;
  float _maxGravityVel = 10;
  std::optional<SimpleInput_Keyboard> _input;  // without it, only Move and Jump steer
  float _acceleration = 10;
  float _damping = 0.00001f;  // the share of the horizontal speed that is left after a second
  float _jumpVel = 8;
  float _rotTime = 0.05f;  // roughly the seconds that a turn takes

  Handle<CharacterController> _characterController;
  float _rotVel = 0;
  Vector3 _velocity;
  Vector3 _prevPosLocal;

  VELTO_REFLECT(SimpleCharacterController, Component, _moveSpeed, _movementRelativeTransform, _relativeForward,
                _relativeRight, _maxGravityVel, _input, _acceleration, _damping, _jumpVel, _rotTime, Jump)
};
