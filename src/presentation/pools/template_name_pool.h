#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/util/poolable_object.h"

// Keeps a queue of objects for each template name, and makes one more whenever a queue is empty. Parked objects stay
// active: they wait under its own object, far below the scene.
class TemplateNamePool : public Component, public PoolableObject::IPool {
 public:
  // Still at the pool's place, for the caller to move. None when there is no such template.
  Handle<PoolableObject> GetObject(const std::string& resourceName, bool doActivate);
  Handle<PoolableObject> CreateAndPoolObject(const std::string& resourceName);
  void CreateAndPoolObject(const std::string& resourceName, int count);
  // Adds a PoolableObject when the object has none.
  Handle<PoolableObject> PoolObject(SceneObject& object, const std::string& resourceName);
  // An object that is given back twice is handed out twice.
  void ReturnObject(PoolableObject& object) override;

  // In the order handed out.
  const std::vector<Handle<PoolableObject>>& ActiveObjects() const { return _activeObjects; }

 protected:
  void OnCreated() override { Owner().SetPosition(PARKING_PLACE); }

 private:
  static constexpr Vector3 PARKING_PLACE{0, -999, 0};

  std::map<std::string, std::vector<Handle<PoolableObject>>> _pools;
  std::vector<Handle<PoolableObject>> _activeObjects;

  VELTO_REFLECT(TemplateNamePool, Component)
};
