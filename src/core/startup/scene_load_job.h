#pragma once

#include "core/startup/initialisation_object.h"
#include "core/startup/scene_loader_interface.h"

// The base of start-up jobs that load a scene. They finish when the load ends, well or badly, or if none begins.
class SceneLoadJob : public InitialisationObject {
 public:
  void startInitialising() override;

 protected:
  // None loads nothing.
  virtual Handle<ISceneLoader> ChooseLoader() const = 0;

  VELTO_REFLECT(SceneLoadJob, InitialisationObject)
};
