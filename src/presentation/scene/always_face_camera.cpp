/*
 * Looks for a camera once, then reverses its forward direction in each late tick; without a camera
 * the rotation stays.
 */
#include "presentation/scene/always_face_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

void AlwaysFaceCamera::OnFirstFrame() {
  if (!_camera) _camera = Scene::Find<Camera>();
}

void AlwaysFaceCamera::LateTick() {
  if (_camera) Owner().SetRotation(Math::LookRotation(-_camera->Owner().Forward()));
}
