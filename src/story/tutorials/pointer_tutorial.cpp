#include "story/tutorials/pointer_tutorial.h"

#include "platform/animation/animator.h"
#include "save/preferences/player_prefs_facade.h"
#include "story/camera/camera_manager.h"

void PointerTutorial::OnCreated() {
  _pointerWidget->SetActive(false);
  _hasDoneTutorialEver = PlayerPrefsFacade::_pInstance()->GetInt(_doneSaveKey, 0) == 1;
}

void PointerTutorial::RunTutorial() {
  CameraManager::_pInstance()->DisableUserMovement();
  _pointerWidget->SetActive(true);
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
  const float time = _animator->CurrentState().normalizedTime;
  OnFingerMoved(time);
  if (time >= 1) StopTutorial();
}

void PointerTutorial::Rewind(bool isPlaying) {
  _animator->Play(_fingerAnimName);
  _animator->SetEnabled(isPlaying);
}
