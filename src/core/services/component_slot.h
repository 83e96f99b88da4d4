#pragma once

#include "platform/base/type_name.h"
#include "platform/scene/scene.h"

// Holds the serving instance of a singleton component, for the two bases that share these rules. Once closed it stays
// closed, so that nothing makes a new service while the run is being taken down.
template <class T>
class ComponentSlot {
 public:
  Handle<T> Occupant() const { return _instance; }
  bool IsVacant() const { return !_instance && !_hasBeenFinalDestroyed; }

  // Fills a vacant slot. True when the instance was found in the scene; one that is made claims the slot as it wakes.
  bool FindOrCreate() {
    if (!IsVacant()) return false;
    _instance = Scene::Find<T>();
    if (_instance) return true;
    _instance = SceneObject::Create(FullTypeName(typeid(T))).template AddComponent<T>();
    return false;
  }

  // True when the candidate has just become the occupant. A duplicate is destroyed with its object.
  bool Claim(T& candidate) {
    const bool wasVacant = IsVacant();
    if (wasVacant) _instance = candidate;
    if (_instance.Get() != &candidate) candidate.Owner().Destroy();
    return wasVacant;
  }

  void Release(const T& leaver, bool allowsSuccessor) {
    if (_instance.Get() != &leaver) return;
    _instance = nullptr;
    _hasBeenFinalDestroyed = !allowsSuccessor;
  }

 private:
  Handle<T> _instance;
  bool _hasBeenFinalDestroyed = false;
};
