#pragma once

#include "story/interactives/rotatable_transform.h"
#include "story/phases/phase_progress_trigger.h"

// Ornaments that appear together when the turntable has that much charge.
struct TurnTableOrnimentGroup {
  std::vector<Handle<SceneObject>> _groupObjects;  // inactive to begin with; may have gaps
  std::vector<Handle<SceneObject>> _groupFXSpawnPoints;
  float _decimalChargeProgressToReveal = 0;

  bool isShowing = false;

  VELTO_RECORD(TurnTableOrnimentGroup, _groupObjects, _groupFXSpawnPoints, _decimalChargeProgressToReveal)
};

// A goal that is turned: a tap winds it up, and a sideways swipe drives it like a wheel. Turning either way charges it,
// ornaments appear as the charge grows, and a full charge meets the goal.
class TurnTable : public PhaseProgressTrigger {
 public:
  void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false) override;
  void ResetObject() override;

  void SetChargeDecimal(float charge);

 protected:
  void Tick() override;
  // Taps do not count here.
  void OnTriggered() override {}

 private:
  enum class MovementState { NOT_MOVING, SWIPING_UP, WINDING_UP, FULL_SPEED, WINDING_DOWN };

  // Of the screen's height: the way that starts a swipe, and that then changes the speed by all of its top speed.
  static constexpr float DECIMAL_HEIGHT_THRESHOLD_FOR_SWIPE = 0.1f;
  static constexpr float DEGREES_REQUIRED_FOR_FULL_CHARGE = 900;  // of the first part
  static constexpr int CAMERA_POSITION = 1;

  static bool IsUserInteracting();
  void OnFingerLeft();
  void UpdateSwipeRotate(bool isTouched);
  void UpdateNormalRotate(bool isTouched);
  void UpdateSpeed(bool isTouched);
  // Whether it appeared with an effect.
  bool UpdateOrnimentGroup(TurnTableOrnimentGroup& group) const;
  void TurnTableTriggered();

  std::vector<RotatableTransform> _rotateables;
  float _windUpTime = 1;
  float _sustainAfterInteractionStopsTime = 1;
  float _windDownTime = 1;
  std::vector<TurnTableOrnimentGroup> _ornimentGroups;
  Handle<SceneObject> _ornimentAppearFX;
  Handle<SceneObject> _celebrationEffect;
  Handle<SceneObject> _celebrationEffectSpawnPoint;

  MovementState _currentState = MovementState::NOT_MOVING;
  float _speedRatio = 0;  // from -1 to 1
  float _chargeProgress = 0;
  float _lastInteractionTimer = 0;
  Vector2 _startMousePos;
  Vector2 _lastMousePos;
  bool _wasInteractedThisUpdate = false;
  bool _wasMouseDownLastFrame = false;
  bool _hasTransitionedCamera = false;

  VELTO_REFLECT(TurnTable, PhaseProgressTrigger, _rotateables, _windUpTime, _sustainAfterInteractionStopsTime,
                _windDownTime, _ornimentGroups, _ornimentAppearFX, _celebrationEffect, _celebrationEffectSpawnPoint)
};
