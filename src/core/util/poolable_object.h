#pragma once

#include <string>

#include "platform/scene/component.h"

// Marks its object as a member of a pool that hands objects out by template name, and lets it give itself back.
class PoolableObject : public Component {
 public:
  // Implemented by the pool component, which belongs to a higher layer.
  class IPool {
   public:
    virtual ~IPool() = default;
    virtual void ReturnObject(PoolableObject& object) = 0;
  };

  // Does nothing when it belongs to no pool.
  virtual void ReturnToPool() {
    if (_objectPool) _objectPool->ReturnObject(*this);
  }
  // Called when the pool hands it out and the caller asked for activation.
  virtual void Activate() {}

  void JoinPool(Handle<IPool> pool, std::string prefabName) {
    _objectPool = pool;
    _prefabName = std::move(prefabName);
  }
  const std::string& _pPrefabName() const { return _prefabName; }

 private:
  Handle<IPool> _objectPool;
  std::string _prefabName;

  VELTO_REFLECT(PoolableObject, Component, ReturnToPool, Activate)
};
