/*
 * Finds an entry by name and leaves the queue work to it. Two checks drive the search: one
 * compares names alone, the other also wants an object to be ready. A request for one name uses
 * the first, so an empty entry reports itself; a request for several names uses the second to draw
 * only from entries that can give.
 */
#include "presentation/pools/prepopulated_object_pool.h"

#include <algorithm>

#include "core/util/scene_utils.h"
#include "platform/base/log.h"
#include "platform/geometry/random.h"

Handle<SceneObject> PrepopulatedObjectPool::getObject(std::string_view name) {
  if (!HasEntriesOrLog()) return nullptr;
  if (PrepopulatedObjectPoolEntry* entry = FindEntry(namecheckObjectPool, name)) return entry->removeObjectFromPool();
  Log::Warning(Format("ObjectPool: Unable to find object pool for [{}]", name));
  return nullptr;
}

// A name listed twice is a candidate twice: with A, A and B all able to give, A fills two of the
// three places in the draw.
Handle<SceneObject> PrepopulatedObjectPool::getObject(std::span<const std::string> names) {
  if (!HasEntriesOrLog()) return nullptr;
  std::vector<PrepopulatedObjectPoolEntry*> candidates;
  for (const std::string& name : names) {
    if (PrepopulatedObjectPoolEntry* entry = FindEntry(checkObjectPool, name)) candidates.push_back(entry);
  }
  if (candidates.empty()) return nullptr;
  return candidates[Random::Int(0, static_cast<int>(candidates.size()))]->removeObjectFromPool();
}

// Matches by name alone, since an entry whose queue has run dry must still take its objects back.
void PrepopulatedObjectPool::disposeOfObject(Handle<SceneObject> object) {
  if (!object || objectPools.empty()) {
    Log::Error("ObjectPool: Object or object pools were null or empty. Cannot return object to pool");
  } else if (PrepopulatedObjectPoolEntry* entry = FindEntry(namecheckObjectPool, object->Name())) {
    return entry->addObjectToPool(object);
  }
  Utils::DestroySceneObject(object);
}

// Passes over an empty entry to a later one of the same name, which getObject(name) does not do.
bool PrepopulatedObjectPool::hasAvalibleObject(std::string_view name) const {
  return std::ranges::any_of(objectPools, [&](const auto& entry) { return checkObjectPool(entry, name); });
}

bool PrepopulatedObjectPool::hasAvalibleObject(std::span<const std::string> names) const {
  return std::ranges::any_of(names, [&](std::string_view name) { return !name.empty() && hasAvalibleObject(name); });
}

// The pointer leads into objectPools and holds only until that vector changes.
PrepopulatedObjectPoolEntry* PrepopulatedObjectPool::FindEntry(Check& check, std::string_view name) {
  const auto found = std::ranges::find_if(objectPools, [&](const auto& entry) { return check(entry, name); });
  return found == objectPools.end() ? nullptr : &*found;
}

bool PrepopulatedObjectPool::HasEntriesOrLog() const {
  if (objectPools.empty()) Log::Error("ObjectPool: No objects defined! Cannot return object");
  return !objectPools.empty();
}
