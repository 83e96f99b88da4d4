/*
 * Turns touches into a signed speed, the speed into rotation, and the rotation into a charge that
 * reveals ornaments and finally meets the goal. OnInteracted() just notes the touch; Tick()
 * consumes that note, detects the release, then handles the swipe, the speed and the charge in
 * that order. The movement state links these steps: a tap winds the table up, a swipe sets its
 * speed directly, and both wind down once the sustain time has passed without a touch.
 */
#include "story/props/turn_table.h"

#include "platform/engine/application.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/interactives/interactive_drag.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

bool TurnTable::IsUserInteracting() { return InteractivityRaycastManager::IsInputDown(); }

void TurnTable::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  CameraManager& camera = *CameraManager::_pInstance();
  if (!wasMouseDownLastFrame) {
    // Both points are set on the press. Tick() zeroes the last point while nobody touches the
    // table, so otherwise the first movement would be measured from the screen's origin.
    _startMousePos = _lastMousePos = InteractiveDrag::GetScreenInteractionPoint();
    camera.DisableUserMovement();
  }
  _wasInteractedThisUpdate = true;

  // The camera moves in only on the first touch after a reset.
  if (!std::exchange(_hasTransitionedCamera, true)) {
    camera.TransitionToCameraPhasePoisition(CAMERA_POSITION, /*doPageCurl=*/false, /*doRenableUserMovement=*/true);
    StorySounds::Play(GlobalDefines::SFX_CHUCKLE);
  }
  PhaseProgressTrigger::OnInteracted(wasMouseDownLastFrame, doSupressCallback);
}

void TurnTable::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  _currentState = MovementState::NOT_MOVING;
  _speedRatio = 0;
  _lastInteractionTimer = 0;
  _startMousePos = {};
  _wasInteractedThisUpdate = false;
  _wasMouseDownLastFrame = false;
  _hasTransitionedCamera = false;

  for (const RotatableTransform& part : _rotateables) {
    if (part._transformToRotate) part._transformToRotate->SetLocalEulerAngles(part._initialEuler);
  }
  // Goes through the setter so that ornaments revealed above zero charge are hidden again.
  SetChargeDecimal(0);
}

void TurnTable::Tick() {
  PhaseProgressTrigger::Tick();
  // A swipe goes on when the finger slides off.
  const bool isTouched = std::exchange(_wasInteractedThisUpdate, false) || _currentState == MovementState::SWIPING_UP;
  // Yields the previous touch while storing the new one, so a release is handled once. A swipe
  // still counts as touched in the tick where the input goes up, and its release follows a tick
  // later.
  if (std::exchange(_wasMouseDownLastFrame, isTouched) && !isTouched) OnFingerLeft();

  UpdateSwipeRotate(isTouched);
  UpdateNormalRotate(isTouched);

  // Stored after the swipe step, which needs the previous point to measure the movement.
  _lastMousePos = isTouched ? InteractiveDrag::GetScreenInteractionPoint() : Vector2();
  // A touch refills the sustain time; otherwise it runs down to exactly 0, the value UpdateSpeed()
  // waits for.
  _lastInteractionTimer =
      isTouched ? _sustainAfterInteractionStopsTime : Math::MoveTowards(_lastInteractionTimer, 0, Time::Delta());
  _shouldFlash = _currentState == MovementState::NOT_MOVING && _chargeProgress < 1 && !_isTriggered;
}

void TurnTable::OnFingerLeft() {
  // Only a table at rest is wound up. One that is already turning keeps its state.
  if (_currentState == MovementState::NOT_MOVING) _currentState = MovementState::WINDING_UP;
  CameraManager::_pInstance()->EnableUserMovement();
}

void TurnTable::UpdateSwipeRotate(bool isTouched) {
  const float heightThreshold = Display::Size().y * DECIMAL_HEIGHT_THRESHOLD_FOR_SWIPE;
  // On a screen 1000 high, a swipe begins 100 to either side of the press.
  if (isTouched && std::abs(_lastMousePos.x - _startMousePos.x) >= heightThreshold) {
    _currentState = MovementState::SWIPING_UP;
  }
  if (_currentState != MovementState::SWIPING_UP || !IsUserInteracting()) return;
  const float moved = InteractiveDrag::GetScreenInteractionPoint().x - _lastMousePos.x;
  // With that same threshold of 100, moving by 50 changes the ratio by 0.5. Moving back slows the
  // table and then reverses it.
  _speedRatio = Math::Clamp(_speedRatio + moved / heightThreshold, -1, 1);
}

void TurnTable::UpdateNormalRotate(bool isTouched) {
  if (_currentState == MovementState::NOT_MOVING) return;
  UpdateSpeed(isTouched);
  // The charge is measured on the first part, so without parts there is none to gain.
  if (_rotateables.empty()) return;

  const float angularDelta = _speedRatio * Time::Delta();
  // The sign is dropped so that turning backwards charges too. At 90 degrees per second and full
  // speed, the 900 degrees take ten seconds.
  const float degrees = std::abs(angularDelta * _rotateables.front()._degreesPerSecMaxSpeed);
  SetChargeDecimal(_chargeProgress + degrees / DEGREES_REQUIRED_FOR_FULL_CHARGE);
  for (const RotatableTransform& part : _rotateables) part.Turn(angularDelta);
}

void TurnTable::UpdateSpeed(bool isTouched) {
  // Applies in whatever state the table is: with a sustain time shorter than the wind-up, it slows
  // down before reaching full speed.
  if (!isTouched && _lastInteractionTimer == 0) _currentState = MovementState::WINDING_DOWN;

  if (_currentState == MovementState::WINDING_DOWN) {
    _speedRatio = WindTowards(_speedRatio, 0, _windDownTime);
    // The exact comparisons here and below rely on WindTowards() landing on its target.
    if (_speedRatio == 0) _currentState = MovementState::NOT_MOVING;
  } else if (_currentState == MovementState::WINDING_UP) {
    _speedRatio = WindTowards(_speedRatio, 1, _windUpTime);
    if (_speedRatio == 1) _currentState = MovementState::FULL_SPEED;
  } else if (_currentState == MovementState::SWIPING_UP && !IsUserInteracting()) {
    _currentState = MovementState::FULL_SPEED;
  }
}

void TurnTable::SetChargeDecimal(float charge) {
  _chargeProgress = Math::Clamp01(charge);
  bool didAnyAppear = false;
  // The |= does not short-circuit, so each group is updated even after one has appeared. Several
  // appearing together share one sound.
  for (TurnTableOrnimentGroup& group : _ornimentGroups) didAnyAppear |= UpdateOrnimentGroup(group);
  if (didAnyAppear) StorySounds::Play(GlobalDefines::SFX_MAGIC_EXPLOSION);
  // Clamping makes the full charge exactly 1. The flag keeps further turning at full charge from
  // celebrating again.
  if (_chargeProgress == 1 && !_isTriggered) TurnTableTriggered();
}

bool TurnTable::UpdateOrnimentGroup(TurnTableOrnimentGroup& group) const {
  const bool shouldShow = group._decimalChargeProgressToReveal <= _chargeProgress;
  // Objects are switched only when the charge crosses the group's mark: at a mark of 0.5, going
  // from 0.4 to 0.55 shows them, and later rises change nothing.
  if (std::exchange(group.isShowing, shouldShow) == shouldShow) return false;
  for (const Handle<SceneObject>& object : group._groupObjects) {
    if (object) object->SetActive(shouldShow);
  }
  // Hiding, or appearing without an effect, reports false and so stays silent.
  if (!shouldShow || !_ornimentAppearFX) return false;
  for (const Handle<SceneObject>& place : group._groupFXSpawnPoints)
    StorySpawning::ShowEffect(_ornimentAppearFX, place);
  return true;
}

void TurnTable::TurnTableTriggered() {
  StorySpawning::ShowEffect(_celebrationEffect, _celebrationEffectSpawnPoint);
  StorySounds::Play(GlobalDefines::SFX_FLOURISH);
  MeetGoal();
}
