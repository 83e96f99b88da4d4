/*
 * Runs a finger animation from start to end while the camera is locked. RunTutorial shows the
 * pointer and starts the animation, Tick watches its time and calls StopTutorial at the end, and
 * that gives the camera back. The place is fitted to the window again in each frame of the run.
 */
#include "story/tutorials/pointer_tutorial.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "save/preferences/player_prefs_facade.h"
#include "story/camera/camera_manager.h"

void PointerTutorial::OnCreated() {
  // FollowFraming works from these first values, so that its changes do not add up from frame to
  // frame.
  _madePlace = Owner().LocalPosition();
  _madeScale = Owner().LocalScale();
  _fingerScale = _pointerWidget->LocalScale();
  _pointerWidget->SetActive(false);
  _hasDoneTutorialEver = PlayerPrefsFacade::_pInstance()->GetInt(_doneSaveKey, 0) == 1;
}

void PointerTutorial::RunTutorial() {
  CameraManager::_pInstance()->DisableUserMovement();
  _pointerWidget->SetActive(true);
  FollowFraming();
  // Marked at the start, so a tutorial that is broken off counts as done too.
  MarkAsViewed();
  StartFinger();
  _isRunningTutorial = true;
}

void PointerTutorial::StopTutorial() {
  Rewind(/*isPlaying=*/false);
  CameraManager::_pInstance()->EnableUserMovement();
  _isRunningTutorial = false;
}

void PointerTutorial::MarkAsViewed() {
  _hasDoneTutorialEver = true;
  _hasDoneTutorialThisSession = true;
  PlayerPrefsFacade::_pInstance()->SetInt(_doneSaveKey, 1);
}

void PointerTutorial::Tick() {
  if (!_isRunningTutorial || !_pointerWidget->IsActive()) return;
  FollowFraming();
  const float time = _animator->CurrentState().normalizedTime;
  OnFingerMoved(time);
  // A normalised time of 1 is one full pass of the animation.
  if (time >= 1) StopTutorial();
}

void PointerTutorial::FollowFraming() {
  const CameraManager& cameras = *CameraManager::_pInstance();
  const Camera& camera = *cameras._castleCamera;
  if (!CameraFraming::IsNarrow(camera)) {
    Owner().SetLocalPosition(_madePlace);
    Owner().SetLocalScale(_madeScale);
    _pointerWidget->SetLocalScale(_fingerScale);
    return;
  }
  const CameraFraming& framing = cameras.Framing();
  const Vector2 place = framing.ShownPlace(camera, _madePlace);
  // Measures how long one unit is in the shown picture. If x = 100 is shown at 50 and x = 101 at
  // 50.5, the scale is 0.5; the object is halved and the finger doubled, which leaves the finger
  // its size.
  const float scale = framing.ShownPlace(camera, Vector2(_madePlace) + Vector2(1, 0)).x - place.x;
  Owner().SetLocalPosition({place, _madePlace.z});
  Owner().SetLocalScale(_madeScale * scale);
  _pointerWidget->SetLocalScale(_fingerScale / scale);
}

void PointerTutorial::Rewind(bool isPlaying) {
  _animator->Play(_fingerAnimName);
  _animator->SetEnabled(isPlaying);
}
