/*
 * Converts points between world, viewport and screen, and builds rays and the clip matrix, from
 * the object's position and rotation and the camera's settings. The world conversions, the rays
 * and WorldToClip share HalfSizeAt and the lens shift, and must change together, or points no
 * longer match the picture.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/engine/application.h"

Handle<Camera> Camera::Main() {
  for (Camera* camera : Running()) {
    if (camera->Owner().Tag() == MAIN_TAG) return camera;
  }
  return nullptr;
}

void Camera::SetClipRange(float nearClip, float farClip) {
  _nearClip = nearClip;
  _farClip = farClip;
}

Rect Camera::PixelRect() const {
  // Rounds corners, not the size, so that viewports with a common edge meet without a gap: an edge
  // at 0.5 of 1281 pixels is 641 for both.
  return Rect::FromCorners(glm::round(_viewport.Min() * Display::Size()),
                           glm::round(_viewport.Max() * Display::Size()));
}

float Camera::Aspect() const {
  const Vector2 size = glm::max(PixelRect().Size(), 1.0f);
  return size.x / size.y;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = Owner().InverseTransformDirection(world - Owner().Position());
  const Vector2 halfSize = HalfSizeAt(local.z);
  // In perspective a point level with the camera has no place in the picture, and would divide by
  // zero.
  if (halfSize.y == 0) return {0, 0, local.z};
  return {(Vector2(local) / halfSize - _lensShift) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 across = (Vector2(viewport) * 2.0f - 1.0f + _lensShift) * HalfSizeAt(viewport.z);
  return Owner().Position() + Owner().TransformDirection({across, viewport.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect area = PixelRect();
  return {area.Min() + Vector2(viewport) * area.Size(), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect area = PixelRect();
  return {(Vector2(screen) - area.Min()) / glm::max(area.Size(), 1.0f), screen.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  // Orthographic rays are parallel, so the lens shift moves only their start.
  const Vector2 slope = _isOrthographic ? Vector2() : (viewport * 2.0f - 1.0f + _lensShift) * HalfSizeAt(1);
  return {ViewportToWorldPoint({viewport, _nearClip}), Owner().TransformDirection({slope, 1})};
}

Matrix4 Camera::WorldToClip() const {
  Matrix4 view = glm::mat4_cast(Math::Inverse(Owner().Rotation()));
  // The matrix holds only the rotation here, so this rotates the negated position into the
  // translation column.
  view[3] = view * Vector4(-Owner().Position(), 1);
  const Vector2 half = HalfSizeAt(_nearClip);
  const auto project = _isOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  Matrix4 projection = project(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
  // The shift moves every point across the picture by the same share of its size: through w, which is the distance in
  // perspective and 1 otherwise.
  Vector4& shifted = projection[_isOrthographic ? 3 : 2];
  shifted.x -= _lensShift.x;
  shifted.y -= _lensShift.y;
  return projection * view;
}

// At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. Behind a perspective
// camera both halves are negative.
Vector2 Camera::HalfSizeAt(float distance) const {
  const float height = _isOrthographic ? _orthographicSize : distance * std::tan(_fieldOfView / 2 * Math::DEG_TO_RAD);
  return {height * Aspect(), height};
}
