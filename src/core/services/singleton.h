#pragma once

#include "platform/base/handle.h"

namespace VeltoEngine {

// Room for one occupant: only an empty slot can be filled, and only its occupant can leave. Keep it in a RunLocal.
template <class T>
class Singleton {
 public:
  static bool Set(Singleton& slot, Handle<T> inst) { return slot.Set(inst); }
  static bool Unset(Singleton& slot, Handle<T> inst) { return slot.Unset(inst); }

  bool _pExists() const { return static_cast<bool>(_instance); }
  Handle<T> _pInstance() const { return _instance; }
  // None empties the slot, whoever is in it.
  void _pInstance(Handle<T> inst) { inst ? Set(inst) : Unset(_instance); }

  bool Set(Handle<T> inst) {
    if (!inst || _instance) return false;
    _instance = inst;
    return true;
  }

  bool Unset(Handle<T> inst) {
    if (!inst || inst != _instance) return false;
    _instance = nullptr;
    return true;
  }

 private:
  Handle<T> _instance;
};

}  // namespace VeltoEngine
