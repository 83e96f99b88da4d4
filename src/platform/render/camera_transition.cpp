/*
 * Play captures the still picture and hooks Draw to the target camera, Animate counts the time,
 * and Stop undoes it all at the end, on a restart or when disabled.
 */
#include "platform/render/camera_transition.h"

#include "platform/base/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/transition_effects.h"
#include "platform/time/time.h"

void CameraTransition::Play() {
  Stop();
  if (!fromCamera || !toCamera) return Log::Error("A camera transition needs both its cameras", this);
  if (!IsRunning()) return;
  _picture = Graphics::Capture(*fromCamera);
  // Kept apart from toCamera, which may change during play, so that Stop unhooks the camera that
  // was hooked.
  _coveredCamera = toCamera;
  _coveredCamera->OnDraw().Add(this, &CameraTransition::Draw);
  _elapsed = 0;
  _isPlaying = true;
}

void CameraTransition::Stop() {
  if (_coveredCamera) _coveredCamera->OnDraw().RemoveAll(this);
  _coveredCamera = nullptr;
  _picture.reset();
  _batch = {};
  _isPlaying = false;
}

void CameraTransition::Animate() {
  if (!_isPlaying) return;
  _elapsed += Time::Delta();
  if (_elapsed >= duration) Stop();
}

void CameraTransition::Draw(DrawList& list) {
  const float time = Math::InverseLerp(0, duration, _elapsed);
  // With SMOOTH, 0.375 of 1.5 seconds is a time of 0.25 and a progress of about 0.16.
  const float progress = easing == Easing::SMOOTH ? glm::smoothstep(0.0f, 1.0f, time) : time;
  const TransitionFrame frame{list, _batch, _picture, list.GetCamera().PixelRect(), progress};
  effect == Effect::PAGE_CURL ? DrawPageCurl(frame) : DrawDream(frame);
}
