/*
 * Makes the first trigger after a reset curl the page to the chosen camera position; later
 * triggers reach the base class but move nothing.
 */
#include "story/phases/phase_camera_change_trigger.h"

#include "story/camera/camera_manager.h"

void PhaseCameraChangeTrigger::ResetObject() {
  InteractionTrigger::ResetObject();
  _isTriggered = false;
}

void PhaseCameraChangeTrigger::OnTriggered() {
  InteractionTrigger::OnTriggered();
  if (std::exchange(_isTriggered, true)) return;
  CameraManager::_pInstance()->TransitionToCameraPhasePoisition(_newCameraIdx, /*doPageCurl=*/true,
                                                                /*doRenableUserMovement=*/true);
}
