#include "core/util/scene_object_state.h"

namespace VeltoEngine {

std::unique_ptr<SceneObjectState> SceneObjectState::GetState(Handle<SceneObject> obj) {
  if (!obj) return nullptr;
  auto state = std::make_unique<SceneObjectState>();
  state->Store(obj);
  return state;
}

void SceneObjectState::SetState(Handle<SceneObject> obj, const SceneObjectState* state) {
  if (obj && state) state->Restore(obj);
}

void SceneObjectState::OnStore(Handle<SceneObject> obj) {
  if (!obj) return;
  _isActive = obj->IsActiveSelf();
  _parent = obj->Parent();
  _position = obj->Position();
  _rotation = obj->Rotation();
}

void SceneObjectState::OnRestore(Handle<SceneObject> obj) const {
  if (!obj) return;
  obj->SetParent(_parent);
  obj->SetPose(_position, _rotation);
  obj->SetActive(_isActive);
}

}  // namespace VeltoEngine
