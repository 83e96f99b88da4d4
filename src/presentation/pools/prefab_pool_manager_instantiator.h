#pragma once

#include "presentation/pools/prefab_pool_manager.h"

// Offers one pool of a manager to an ObjectSpawner. Unlike the pool itself, it follows the USE_OLDEST policy.
class PrefabPoolManagerInstantiator : public Component, public VeltoEngine::IObjectInstantiator {
 public:
  Handle<SceneObject> CreateInstance() override {
    return _poolManager ? _poolManager->Instantiate(_poolName) : nullptr;
  }
  void DestroyInstance(Handle<SceneObject> instance) override {
    if (_poolManager) _poolManager->Destroy(_poolName, instance);
  }
  bool _pCanReuseInstances() const override { return _poolManager && _poolManager->CanReuseInstances(_poolName); }

 private:
  Handle<PrefabPoolManager> _poolManager;
  std::string _poolName;

  VELTO_REFLECT(PrefabPoolManagerInstantiator, Component, _poolManager, _poolName)
};
