#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

namespace VeltoEngine {

// A snapshot of an object's parent, world pose and own active flag, to put back later on it or on another object.
// A missing object or snapshot is ignored. If the parent has been destroyed meanwhile, the object becomes a root.
class SceneObjectState {
 public:
  virtual ~SceneObjectState() = default;

  // Null for a missing object.
  static std::unique_ptr<SceneObjectState> GetState(Handle<SceneObject> obj);
  static void SetState(Handle<SceneObject> obj, const SceneObjectState* state);

  void Store(Handle<SceneObject> obj) { OnStore(obj); }
  void Restore(Handle<SceneObject> obj) const { OnRestore(obj); }

  Vector3 _pPosition() const { return _position; }
  Quaternion _pRotation() const { return _rotation; }

 protected:
  virtual void OnStore(Handle<SceneObject> obj);
  virtual void OnRestore(Handle<SceneObject> obj) const;

 private:
  bool _isActive = false;
  Handle<SceneObject> _parent;
  Vector3 _position;
  Quaternion _rotation;
};

}  // namespace VeltoEngine
