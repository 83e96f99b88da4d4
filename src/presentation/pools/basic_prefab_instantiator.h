#pragma once

#include "platform/scene/scene.h"
#include "presentation/pools/object_instantiator.h"

namespace VeltoEngine {

// The instantiator without a pool: it copies its template each time, and destroys what comes back.
class BasicPrefabInstantiator : public Component, public IObjectInstantiator {
 public:
  Handle<SceneObject> CreateInstance() override { return _prefab ? &Instantiate(*_prefab) : nullptr; }
  void DestroyInstance(Handle<SceneObject> instance) override {
    if (instance) instance->Destroy();
  }
  bool _pCanReuseInstances() const override { return false; }

 private:
  Handle<SceneObject> _prefab;

  VELTO_REFLECT(BasicPrefabInstantiator, Component, _prefab)
};

}  // namespace VeltoEngine
