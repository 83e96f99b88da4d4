#pragma once

#include <span>
#include <string_view>

#include "platform/base/run_local.h"
#include "platform/scene/component.h"
#include "presentation/pools/prepopulated_object_pool_entry.h"

// Hands out objects that the scene has prepared, by the name of their entry. An object's own name leads it back there.
class PrepopulatedObjectPool : public Component {
 public:
  // The one that woke last, until any of them is destroyed.
  static Handle<PrepopulatedObjectPool> Instance() { return *_instance; }

  // From the first entry of that name, even when that is empty and a later one is not.
  Handle<SceneObject> getObject(std::string_view name);
  // Draws one of the names that have an object. None, silently, when none has.
  Handle<SceneObject> getObject(std::span<const std::string> names);
  // Destroys an object for which there is no entry.
  void disposeOfObject(Handle<SceneObject> object);

  bool hasAvalibleObject(std::string_view name) const;
  // Passes over empty names.
  bool hasAvalibleObject(std::span<const std::string> names) const;

  static bool namecheckObjectPool(const PrepopulatedObjectPoolEntry& entry, std::string_view name) {
    return entry.name == name;
  }
  static bool checkObjectPool(const PrepopulatedObjectPoolEntry& entry, std::string_view name) {
    return namecheckObjectPool(entry, name) && entry.CanHandOut();
  }

  std::vector<PrepopulatedObjectPoolEntry> objectPools;

 protected:
  void OnCreated() override { *_instance = this; }
  void OnDestroyed() override { *_instance = nullptr; }

 private:
  using Check = bool(const PrepopulatedObjectPoolEntry&, std::string_view);

  PrepopulatedObjectPoolEntry* FindEntry(Check& check, std::string_view name);
  bool HasEntriesOrLog() const;

  static inline RunLocal<Handle<PrepopulatedObjectPool>> _instance;

  VELTO_REFLECT(PrepopulatedObjectPool, Component, objectPools)
};
