/*
 * Starts the chosen load and ends the job from its callback; INITIALISING is set first, so that a
 * callback made at once is not overwritten.
 */
#include "core/startup/scene_load_job.h"

void SceneLoadJob::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  const auto finish = [this](bool /*succeeded*/) { _currentState = InitialisationState::FINISHED; };
  const Handle<ISceneLoader> loader = ChooseLoader();
  if (!loader || !loader->AttemptLoadLevel(Weakly(this, finish))) finish(false);
}
