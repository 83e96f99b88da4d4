#pragma once

#include "math/easing.h"
#include "story/interactives/interactive_motion.h"

class SFXTrigger;

// Hops once. It never flashes, and a finger on it can still swing the camera.
class InteractiveJump : public InteractiveMotion {
 public:
  bool _pFlashWhenInteractive() const override { return false; }
  bool _pPreventScrollingWhileMouseOver() const override { return false; }

 private:
  bool CanRestart() const override { return false; }
  float MotionTime() const override { return _jumpTime; }
  void ShowMotion(float ratio) override;

  float _jumpHeight = 0;
  float _jumpTime = 0;

  VELTO_REFLECT(InteractiveJump, InteractiveMotion, _jumpHeight, _jumpTime)
};

// Slides to either side and back.
class InteractiveSlide : public InteractiveMotion {
  float MotionTime() const override { return _slideTime; }
  void ShowMotion(float ratio) override;

  Vector3 _slidePositionChange = Math::RIGHT;
  float _slideTime = 2;
  int _numSwings = 2;

  VELTO_REFLECT(InteractiveSlide, InteractiveMotion, _slidePositionChange, _slideTime, _numSwings)
};

// Rocks about its parent's forward axis. For that time it hangs on a pivot of its own making.
class InteractiveRattle : public InteractiveMotion {
 public:
  void ResetObject() override;

 private:
  bool CanRestart() const override { return false; }
  float MotionTime() const override { return _rattleTime; }
  void OnMotionStarted() override;
  void ShowMotion(float ratio) override;

  Vector3 _rattlePivotOffset;
  float _rattleMaxDegrees = 30;
  float _rattleTime = 2;
  int _numSwings = 8;

  Handle<SceneObject> _pivot;

  VELTO_REFLECT(InteractiveRattle, InteractiveMotion, _rattlePivotOffset, _rattleMaxDegrees, _rattleTime, _numSwings)
};

// Goes to a target and stays there. It takes its local start for a place in the world, so its parent must be at the
// origin.
class InteractiveMove : public InteractiveMotion {
  float MotionTime() const override { return _moveTime; }
  void OnMotionStarted() override;
  void ShowMotion(float ratio) override;
  void OnMotionFinished() override;

  Handle<SceneObject> _moveTarget;
  Easing::EaseType _ascensionEasing = Easing::EaseType::Linear;
  float _moveTime = 0;
  Handle<SFXTrigger> _triggerOnDestination;

  Vector3 _targetPosition;

  VELTO_REFLECT(InteractiveMove, InteractiveMotion, _moveTarget, _ascensionEasing, _moveTime, _triggerOnDestination)
};

// Rises and stays up. Its parent must be at the origin too.
class InteractiveAscend : public InteractiveMotion {
  float MotionTime() const override { return _ascensionTime; }
  void ShowMotion(float ratio) override;
  void OnMotionFinished() override {}

  Vector3 _ascentDirection = Math::UP;
  float _ascensionHeight = 0;
  Easing::EaseType _ascensionEasing = Easing::EaseType::Linear;
  float _ascensionTime = 0;

  VELTO_REFLECT(InteractiveAscend, InteractiveMotion, _ascentDirection, _ascensionHeight, _ascensionEasing,
                _ascensionTime)
};
