#pragma once

#include "core/startup/scene_load_job.h"

// A start-up job that loads one scene.
class SceneLoadInitialiser : public SceneLoadJob {
 public:
  Handle<ISceneLoader> loader;

 protected:
  Handle<ISceneLoader> ChooseLoader() const override { return loader; }

  VELTO_REFLECT(SceneLoadInitialiser, SceneLoadJob, loader)
};
