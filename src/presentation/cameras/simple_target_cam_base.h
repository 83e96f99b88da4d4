#pragma once

#include "platform/scene/component.h"

class Camera;

// Keeps its object looking at a point of a target and moving towards a wanted position, both smoothed, and shakes it on
// request. Subclasses say what position is wanted.
class SimpleTargetCamBase : public Component {
 public:
  enum class UpdateType { Normal, Late, Fixed };
  VELTO_NESTED_ENUM(UpdateType, Normal, Late, Fixed)

  Handle<Camera> HorloCamera() const { return _horloCam; }
  Handle<SceneObject> TargetObject() const { return _targetObject; }
  // The view jumps to a new target, but glides to a new offset on the same one.
  void SetTargetObject(Handle<SceneObject> go, Vector3 offset);
  // Where to look so that the target's point shows at _targetScreenPosY. Zero without a target.
  Vector3 TargetPosition() const;
  // At once.
  void SetLookingAtTarget();

  Vector3 CameraPosition() const { return Owner().Position(); }
  void CameraPosition(Vector3 position) { Owner().SetPosition(position); }
  void WantCameraPosition(Vector3 position);

  // Never shortens a shake. Its jolts stay in the position, for the smoothing to undo.
  void ShakeCamera(float duration);

 protected:
  void OnCreated() override;
  void Tick() override { UpdateIf(UpdateType::Normal); }
  void LateTick() override { UpdateIf(UpdateType::Late); }
  void FixedTick() override { UpdateIf(UpdateType::Fixed); }

  virtual void OnAwake() { _wantCameraPos = CameraPosition(); }
  virtual void OnUpdate(float dt);
  virtual void OnTransformUpdated() {}

 private:
  void UpdateIf(UpdateType type);
  Vector3 Smoothed(Vector3 from, Vector3 to, float factor, float dt) const;
  Vector3 AdjustedForScreenHeight(Vector3 point) const;
  void Shake(float dt);

  Handle<SceneObject> _targetObject;
  Vector3 _targetLocalOffset;
  Vector3 _cameraShakeStrength{0.1f};
  // The share of the way that one step covers; 0 or less covers all of it.
  float _targetPosSmooth = 0.05f;
  float _cameraPosSmooth = 0.01f;
  float _smoothFps = 0;  // the rate for which those shares are meant; at 0 they apply whatever a step's length
  bool _isUseWantCameraPos = false;
  float _targetScreenPosY = 0;  // from -1 at the bottom to 1 at the top
  bool _isTargetTrackingEnabled = true;
  UpdateType _updateType = UpdateType::Normal;

  Handle<Camera> _horloCam;
  Vector3 _lastTargetPos;
  Vector3 _wantCameraPos;
  float _shakeDurationRemaining = 0;

  VELTO_REFLECT(SimpleTargetCamBase, Component, _targetObject, _targetLocalOffset, _cameraShakeStrength,
                _targetPosSmooth, _cameraPosSmooth, _smoothFps, _isUseWantCameraPos, _targetScreenPosY,
                _isTargetTrackingEnabled, _updateType, SetLookingAtTarget, ShakeCamera)
};
