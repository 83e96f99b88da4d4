#pragma once

#include "core/startup/initialisation_object.h"
#include "platform/base/run_local.h"

// Runs the start-up jobs, one pass a frame from its first frame on, and lasts for the run. The facade that woke last is
// the one that new jobs join.
class InitialisationFacade : public Component, public JobManager::IOwner {
 public:
  static constexpr bool DO_DEBUG = false;

  // Finds or makes one when there is none.
  static Handle<InitialisationFacade> Instance();
  static bool _pExists() { return static_cast<bool>(*_instance); }
  static void Log(std::string_view message, const Trackable* context = nullptr);

  void addToQueue(Handle<InitialisationObject> obj);
  void removeFromQueue(Handle<InitialisationObject> obj) { _jobManager.UnregisterJob(obj); }

  // Also true before the first pass. Read it before subscribing: jobs that all end in one pass raise no event.
  bool _pHasFinished() const { return _jobManager._pHasAllJobsFinished(); }
  // Emptied once it has been raised.
  Event<>& _pOnFinished() { return _onFinished; }

 protected:
  void OnCreated() override { SetUp(); }
  void OnFirstFrame() override;
  void Tick() override { _jobManager.Update(); }

 private:
  std::string _pName() const override { return "InitialisationFacade"; }
  bool _pCanStartJobs() const override { return _queueStartTime > 0; }

  void SetUp();
  void OnAllJobsFinished();

  static inline RunLocal<Handle<InitialisationFacade>> _instance;

  JobManager _jobManager{this};
  Event<> _onFinished;
  float _queueStartTime = 0;  // real time
  bool _hasInitialised = false;

  VELTO_REFLECT(InitialisationFacade, Component)
};
