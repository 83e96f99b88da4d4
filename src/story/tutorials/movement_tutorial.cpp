#include "story/tutorials/movement_tutorial.h"

#include "platform/time/time.h"
#include "platform/ui/tween.h"
#include "story/camera/camera_manager.h"

// Unlike the other hints it leaves the camera to the child: one who swipes along with the hand turns the castle.
void MovementTutorial::RunTutorial() {
  PointerTutorial::RunTutorial();
  CameraManager::_pInstance()->EnableUserMovement();
  _lastPos = _pointerWidget->Position();
}

void MovementTutorial::OnFingerMoved(float time) {
  if (Time::Scale() == 0 || Time::Delta() == 0) return;

  const Vector3 position = _pointerWidget->Position();
  const Vector3 velocity = (position - std::exchange(_lastPos, position)) / Time::Delta();
  if (_rightArrowsWidget->Owner().IsActive() || _leftArrowsWidget->Owner().IsActive()) {
    CameraManager::_pInstance()->SetMovementVelocityOverride(velocity * TURNS_PER_WORLD_UNIT);
  }

  if (time >= RIGHT_ARROWS_END) _rightArrowsWidget->PlayForward();
  if (time >= LEFT_ARROWS_START) {
    _leftArrowsWidget->Owner().SetActive(true);
    _leftArrowsWidget->PlayForward();
  }
  if (time >= LEFT_ARROWS_END) _leftArrowsWidget->PlayReverse();
}
