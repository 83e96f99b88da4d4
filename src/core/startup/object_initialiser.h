#pragma once

#include "platform/scene/component.h"

// Activates a hierarchy one object a frame, depth first, to spread the cost of waking it.
class ObjectInitialiser : public Component {
 public:
  // Appends the object and its descendants.
  void AddToList(SceneObject& obj);

  Handle<SceneObject> toEnable;

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  std::vector<Handle<SceneObject>> _enableList;
  size_t _enableIndex = 0;

  VELTO_REFLECT(ObjectInitialiser, Component, toEnable)
};
