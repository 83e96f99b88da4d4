#pragma once

#include <vector>

#include "core/startup/job_manager.h"
#include "platform/scene/component.h"

enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };
VELTO_ENUM(InitialisationState, WAITING_TO_START, INITIALISING, FINISHED)

// The base of every start-up job. It queues itself with the InitialisationFacade when it wakes, and is started once the
// jobs in _initDepends have finished.
class InitialisationObject : public Component, public JobManager::IJob {
 public:
  InitialisationState _pInitialisationState() const { return _currentState; }

  // Sets _currentState to INITIALISING or FINISHED. Until it does, it is called again in every pass.
  virtual void startInitialising() {}
  // Once in every pass while the job runs; the result becomes _currentState.
  virtual InitialisationState updateInitialisation() { return _currentState; }

  std::vector<Handle<InitialisationObject>> _initDepends;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

  InitialisationState _currentState = InitialisationState::WAITING_TO_START;

 private:
  std::string _pName() const final { return Name(); }
  bool Start() final;
  void Update() final { _currentState = updateInitialisation(); }
  bool _pIsFinished() const final { return _currentState == InitialisationState::FINISHED; }

  VELTO_REFLECT(InitialisationObject, Component, _initDepends)
};
