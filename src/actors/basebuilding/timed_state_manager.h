#pragma once

#include "core/startup/initialisation_object.h"
#include "online/time/time_manager.h"
#include "platform/base/run_local.h"

// The life that the building and troop managers share. The first to wake lasts for the run, hears every time event
// through its static OnTimeEvent, and keeps its state only in a run whose time was validated. List the TimeManager in
// its _initDepends.
template <class Manager>
class TimedStateManager : public InitialisationObject {
 public:
  static Handle<Manager> Instance() { return *_instance; }

  bool _pHasInitialised() const { return _hasInited; }

  void startInitialising() override {
    const Handle<TimeManager> time = TimeManager::Instance();
    if (!time || !time->_pHasValidatedTime()) {
      _currentState = InitialisationState::FINISHED;
      return;
    }
    _currentState = InitialisationState::INITIALISING;
    Restore();
    _hasInited = true;
  }

 protected:
  // Loads the state, which finishes the job.
  virtual void Restore() = 0;
  virtual void SaveAtEnd() = 0;

  void OnCreated() override {
    if (Instance()) return Owner().Destroy();
    *_instance = static_cast<Manager*>(this);
    Owner().KeepAcrossScenes();
    InitialisationObject::OnCreated();
  }

  void OnFirstFrame() override {
    if (const Handle<TimeManager> time = TimeManager::Instance()) time->OnTimeEvent.Add(this, &Manager::OnTimeEvent);
  }

  void OnDestroyed() override {
    if (Instance().Get() != this) return;
    SaveAtEnd();
    if (const Handle<TimeManager> time = TimeManager::Instance()) time->OnTimeEvent.RemoveAll(this);
    *_instance = nullptr;
    InitialisationObject::OnDestroyed();
  }

  bool _hasInited = false;

 private:
  static inline RunLocal<Handle<Manager>> _instance;
};
