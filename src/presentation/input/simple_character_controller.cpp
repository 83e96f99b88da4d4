/*
 * Moves a character by a velocity that is kept from frame to frame. Each Tick lets the input add
 * to it, turns the object towards it, hands the resulting displacement to the CharacterController,
 * and last applies damping and gravity, which take effect in the next frame's move.
 */
#include "presentation/input/simple_character_controller.h"

#include "platform/collision/character_controller.h"
#include "platform/collision/collision.h"
#include "platform/time/time.h"

namespace {

// One step of a critically damped spring, the short way round. `speed` carries over from step to step.
float SmoothAngle(float angle, float target, float& speed, float smoothTime, float dt) {
  // A smoothTime of 0 would divide by zero; this floor caps the stiffness at 20000.
  constexpr float SHORTEST_TIME = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, SHORTEST_TIME);
  const float offset = Math::DeltaAngle(target, angle);
  const float drift = (speed + stiffness * offset) * dt;
  const float decay = std::exp(-stiffness * dt);
  speed = (speed - stiffness * drift) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace

void SimpleCharacterController::Move(Vector3 direction, float speed) {
  if (_movementRelativeTransform) direction = _movementRelativeTransform->TransformDirection(direction);
  // Flattened after the transform, so that a tilted reference object adds no vertical push, and
  // then brought back to unit length.
  direction = Math::Normalized(Vector3(direction.x, 0, direction.z));
  // Only the missing speed along the direction counts. At 4 of a wanted 6 it is 2, and with an
  // acceleration of 10 and a frame of 0.02 s a fifth of it, 0.4, is gained. A character that is
  // already faster is not braked.
  const float shortfall = std::max(0.0f, speed - glm::dot(_velocity, direction));
  _velocity += direction * shortfall * Math::Clamp01(_acceleration * Time::Delta());
}

float SimpleCharacterController::_pLocalHorizontalSpeed() const {
  const Vector3 moved = Owner().LocalPosition() - _prevPosLocal;
  return Time::Delta() > 0 ? std::hypot(moved.x, moved.z) / Time::Delta() : 0;
}

void SimpleCharacterController::OnCreated() {
  _characterController = GetComponent<CharacterController>();
  _prevPosLocal = Owner().LocalPosition();
}

void SimpleCharacterController::Tick() {
  if (_input) Steer(*_input);
  TurnTowardsVelocity();
  if (!_characterController->IsGrounded() || Math::SqrLength(_velocity) > SQR_MIN_MOVE_SPEED) {
    _characterController->Move(_velocity * Time::Delta());
  }
  ApplyDampingAndGravity();
}

void SimpleCharacterController::Steer(const InputFacade& input) {
  if (input.isPressingDirection()) {
    const Vector3 pressed = input.directionPressed();
    Move(_relativeForward * pressed.z + _relativeRight * pressed.x,
         _moveSpeed * (Input::IsKeyHeld(Key::SHIFT) ? RUN_FACTOR : 1));
  }
  // From the resting -1, the default jump speed of 8 leaves 7 upwards.
  if (_characterController->IsGrounded() && input.GetControlDown(SimpleInputControl::Jump)) Jump();
  if (input.GetControlDown(SimpleInputControl::Attack)) HandleInput(SimpleInputControl::Attack);
}

void SimpleCharacterController::TurnTowardsVelocity() {
  const float heading = std::atan2(_velocity.x, _velocity.z) * Math::RAD_TO_DEG;
  Owner().SetEulerAngles({0, SmoothAngle(Owner().EulerAngles().y, heading, _rotVel, _rotTime, Time::Delta()), 0});
}

void SimpleCharacterController::ApplyDampingAndGravity() {
  // The power makes the loss independent of the frame rate: two frames of 0.01 s keep the same
  // share as one of 0.02 s.
  const float kept = std::pow(_damping, Time::Delta());
  _velocity *= Vector3(kept, 1, kept);
  // Asked after the move, so that a jump that has left the ground keeps its upward speed instead
  // of being reset to -1.
  if (_characterController->IsGrounded()) {
    _velocity.y = GROUNDED_GRAVITY;
  } else if (_velocity.y > -_maxGravityVel) {
    _velocity += Collision::GRAVITY * Time::Delta();
  }
}
