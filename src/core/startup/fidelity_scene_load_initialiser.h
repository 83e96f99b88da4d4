#pragma once

#include "core/startup/scene_load_job.h"

// A start-up job that loads the variant of a scene that suits the quality tier. It needs all three loaders, and the
// FidelityFacade among its prerequisites.
class FidelitySceneLoadInitialiser : public SceneLoadJob {
 public:
  Handle<ISceneLoader> lowFidelityLoader;
  Handle<ISceneLoader> mediumFidelityLoader;
  Handle<ISceneLoader> highFidelityLoader;

 protected:
  Handle<ISceneLoader> ChooseLoader() const override;

  VELTO_REFLECT(FidelitySceneLoadInitialiser, SceneLoadJob, lowFidelityLoader, mediumFidelityLoader, highFidelityLoader)
};
