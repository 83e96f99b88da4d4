#pragma once

#include <optional>
#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "platform/geometry/shapes.h"

class Camera;
class ParticleSystem;
class TwinkleManager;

// Casts one ray a frame through the first finger, or the mouse, and tells the interactive objects that it hits. It also
// keeps a sparkle under the finger. It lives in the castle scene.
class InteractivityRaycastManager : public VeltoMonoSingleton<InteractivityRaycastManager> {
 public:
  // Whether there is a touch, or the primary mouse button is held.
  static bool IsInputDown();
  // The first touch, else the mouse.
  static Vector2 GetScreenInteractionPoint();

  void EnableUpdateRaycasting() { _doUpdateRaycast = true; }
  void DisableUpdateRaycasting() { _doUpdateRaycast = false; }

  // Where in the world the sparkle shows next.
  void SetInteractionPoint(Vector3 point) { _lastInteractionPoint = point; }

  bool _pIsInputOverInteractableObject() const { return _isInputOverInteractableObject; }
  bool _pIsInputOverScrollBlockingObject() const { return _isInputOverScrollBlockingObject; }

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override { _wasInputDown = IsInputDown(); }

 private:
  static constexpr float RAY_LENGTH = 1000;
  static constexpr float DEFAULT_SPARKLE_DISTANCE = 2.5f;
  static constexpr float INTERACTIVITY_SPARKLE_PERSIST_TIME = 0.75f;  // seconds of real time

  bool ShouldCast() const;
  void Cast(const Ray& ray);
  void InteractWith(const SceneObject& object);
  Vector3 TowardsCamera(Vector3 point, float distance) const;

  void UpdateSparkle();
  void StartSparkles();
  void StopSparkles();

  Handle<Camera> _gameCam;
  bool _doUpdateRaycast = false;
  bool _doRequireMouseDown = true;
  Handle<SceneObject> _interactionSparkle;
  Handle<TwinkleManager> _twinkleManager;

  bool _wasInputDown = false;
  bool _isInputOverInteractableObject = false;
  bool _isInputOverScrollBlockingObject = false;

  std::optional<Vector3> _lastInteractionPoint;
  std::vector<Handle<ParticleSystem>> _sparkleParticleSystems;
  float _interactivitySparkleTimer = 0;
  bool _areSparklesOn = false;

  VELTO_REFLECT(InteractivityRaycastManager, VeltoMonoSingleton, _gameCam, _doUpdateRaycast, _doRequireMouseDown,
                _interactionSparkle, _twinkleManager, EnableUpdateRaycasting, DisableUpdateRaycasting)
};
