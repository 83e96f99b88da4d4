#pragma once

#include "platform/render/camera.h"
#include "platform/render/triangle_batch.h"

// Takes a still picture through one camera and clears it away from over what another one shows. It switches neither
// on or off: the first is normally kept disabled. Cameras of greater depth, such as the UI's, draw on top as ever.
class CameraTransition : public Component {
 public:
  enum class Effect { PAGE_CURL, DREAM };
  VELTO_NESTED_ENUM(Effect, PAGE_CURL, DREAM)
  enum class Easing { LINEAR, SMOOTH };
  VELTO_NESTED_ENUM(Easing, LINEAR, SMOOTH)

  // Takes the picture inside this call, and starts afresh if it is under way. Logs an error when a camera is missing.
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  Effect effect = Effect::PAGE_CURL;
  Handle<Camera> fromCamera;
  Handle<Camera> toCamera;
  Easing easing = Easing::SMOOTH;
  float duration = 1.5f;  // seconds of game time

 protected:
  void OnDisabled() override { Stop(); }
  void Animate() override;

 private:
  void Draw(DrawList& list);

  std::shared_ptr<const Texture> _picture;
  TriangleBatch _batch;
  Handle<Camera> _coveredCamera;
  float _elapsed = 0;
  bool _isPlaying = false;

  VELTO_REFLECT(CameraTransition, Component, effect, fromCamera, toCamera, easing, duration, Play)
};
