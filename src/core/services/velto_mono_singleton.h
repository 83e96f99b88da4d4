#pragma once

#include "core/services/component_slot.h"
#include "platform/base/run_local.h"

// The base of a component T of which one instance serves the run. Later ones destroy their objects as they wake.
template <class T>
class VeltoMonoSingleton : public Component {
 public:
  static bool _pExists() { return static_cast<bool>(_slot->Occupant()); }

  // Finds or makes the instance. None once it has been destroyed, unless it had _allowBeingDestroyed.
  static Handle<T> _pInstance() {
    if (_slot->FindOrCreate()) static_cast<VeltoMonoSingleton&>(*_slot->Occupant()).Initialise();
    return _slot->Occupant();
  }

  bool _dontDestroyOnLoad = true;
  bool _allowBeingDestroyed = false;

 protected:
  // Once, on becoming the serving instance, which can be before it wakes.
  virtual void Initialise() {}

  void OnCreated() override {
    if (_dontDestroyOnLoad) Owner().KeepAcrossScenes();
    if (_slot->Claim(static_cast<T&>(*this))) Initialise();
  }

  void OnDestroyed() override { _slot->Release(static_cast<T&>(*this), _allowBeingDestroyed); }

  bool IsServing() const { return _slot->Occupant().Id() == Id(); }

 private:
  static inline RunLocal<ComponentSlot<T>> _slot;

  VELTO_REFLECT(VeltoMonoSingleton, Component, _dontDestroyOnLoad, _allowBeingDestroyed)
};
