#pragma once

#include "core/services/singleton.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// The base of a registry T that offers itself while enabled. One that finds the slot taken is not asked again.
template <class T>
class ExposedRegistry : public Component {
 public:
  static Handle<T> _pInstance() { return _singleton->_pInstance(); }
  static void _pInstance(Handle<T> instance) { _singleton->_pInstance(instance); }

 protected:
  void OnEnabled() override { _singleton->Set(static_cast<T*>(this)); }
  void OnDisabled() override { _singleton->Unset(static_cast<T*>(this)); }

 private:
  static inline RunLocal<VeltoEngine::Singleton<T>> _singleton;
};
