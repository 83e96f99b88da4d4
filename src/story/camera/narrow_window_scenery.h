#pragma once

#include <vector>

#include "platform/scene/component.h"

// Shows its objects only while the castle camera's window is narrower than the views were made for: what such a window
// sees of a room above and below the made picture, such as a painted ceiling or balloons in the sky. A wide window
// would see them only from the front of the castle, far off and out of place. It sits on the room.
class NarrowWindowScenery : public Component {
 protected:
  // Before anything draws them.
  void OnCreated() override { Tick(); }
  void Tick() override;

 private:
  std::vector<Handle<SceneObject>> _objects;

  VELTO_REFLECT(NarrowWindowScenery, Component, _objects)
};
