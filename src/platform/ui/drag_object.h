#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

// Lets a finger on the Widget of its object pull an object about.
class DragObject : public Component, public IDragHandler {
 public:
  void OnDrag(Vector3 movement) override {
    SceneObject& target = _target ? *_target : Owner();
    target.SetPosition(target.Position() + movement * Vector3(_axes, 0));
  }

 private:
  Handle<SceneObject> _target;  // none for its own
  Vector2 _axes{1, 1};          // 0 locks one

  VELTO_REFLECT(DragObject, Component, _target, _axes)
};
