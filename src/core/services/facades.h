#pragma once

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/type_name.h"

// The place where the one service of type T puts itself and is found. It neither owns, looks for nor makes one.
template <class T>
class Facades {
 public:
  // Registering none empties the slot. A service that was destroyed without doing so still counts as overwritten.
  static void Register(Handle<T> instance) {
    if (instance && _instance->WasSet()) {
      Log::Warning("Overwritten pre-existing singleton reference for " + FullTypeName(typeid(T)));
    }
    *_instance = instance ? instance : nullptr;
  }

  static Handle<T> Instance() { return *_instance; }

 private:
  static inline RunLocal<Handle<T>> _instance;
};
