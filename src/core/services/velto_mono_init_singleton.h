#pragma once

#include "core/services/component_slot.h"
#include "core/startup/initialisation_object.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"

// Like VeltoMonoSingleton, for a component T that is also a start-up job.
template <class T>
class VeltoMonoInitSingleton : public InitialisationObject {
 public:
  static bool _pExists() { return static_cast<bool>(_slot->Occupant()); }

  // Logs an error for as long as the job has not finished.
  static Handle<T> _pInstance() {
    _slot->FindOrCreate();
    const Handle<T> instance = _slot->Occupant();
    if (instance && instance->_pInitialisationState() != InitialisationState::FINISHED) {
      Log::Error(FullTypeName(typeid(T)) + " was not initialised before it's instance was accessed!", instance.Get());
    }
    return instance;
  }

  bool _dontDestroyOnLoad = true;
  bool _allowBeingDestroyed = false;

 protected:
  void OnCreated() override {
    InitialisationObject::OnCreated();
    if (_dontDestroyOnLoad) {
      Owner().SetParent(nullptr);  // only a root can be kept, and what stands above this object is not to be
      Owner().KeepAcrossScenes();
    }
    _slot->Claim(static_cast<T&>(*this));
  }

  void OnDestroyed() override {
    InitialisationObject::OnDestroyed();
    _slot->Release(static_cast<T&>(*this), _allowBeingDestroyed);
  }

 private:
  static inline RunLocal<ComponentSlot<T>> _slot;

  VELTO_REFLECT(VeltoMonoInitSingleton, InitialisationObject, _dontDestroyOnLoad, _allowBeingDestroyed)
};
