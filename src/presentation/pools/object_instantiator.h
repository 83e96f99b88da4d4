#pragma once

#include "platform/scene/component.h"

namespace VeltoEngine {

// Where an ObjectSpawner gets its objects from: a component that makes them or keeps them in a pool.
class IObjectInstantiator {
 public:
  virtual ~IObjectInstantiator() = default;

  // None when it has none to give.
  virtual Handle<SceneObject> CreateInstance() = 0;
  virtual void DestroyInstance(Handle<SceneObject> instance) = 0;
  // Whether CreateInstance may give an object that an earlier caller still holds.
  virtual bool _pCanReuseInstances() const = 0;
};

namespace ObjectInstantiator {

inline Handle<IObjectInstantiator> GetObjectInstantiator(Handle<SceneObject> object) {
  return object ? object->GetComponent<IObjectInstantiator>() : nullptr;
}

}  // namespace ObjectInstantiator
}  // namespace VeltoEngine
