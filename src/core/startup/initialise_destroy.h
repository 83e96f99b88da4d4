#pragma once

#include "core/startup/initialisation_object.h"

// A start-up job that destroys an object once its prerequisites have finished.
class InitialiseDestroy : public InitialisationObject {
 public:
  void startInitialising() override {
    if (_objectToDestroy) _objectToDestroy->Destroy();
    _currentState = InitialisationState::FINISHED;
  }

 private:
  Handle<SceneObject> _objectToDestroy;

  VELTO_REFLECT(InitialiseDestroy, InitialisationObject, _objectToDestroy)
};
