/*
 * Gives objects from the front of a queue and takes them back at the end, switched off and under
 * poolRoot. When the queue runs dry it may make a new object from the template instead.
 */
#include "presentation/pools/prepopulated_object_pool_entry.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"

// Handles to objects that have since been destroyed do not count as stock.
bool PrepopulatedObjectPoolEntry::CanHandOut() const {
  if (!instancePool) return false;
  return (doAllowOverflow && objectPrefab) ||
         std::ranges::any_of(*instancePool, [](Handle<SceneObject> object) { return static_cast<bool>(object); });
}

Handle<SceneObject> PrepopulatedObjectPoolEntry::removeObjectFromPool() {
  if (!CanHandOut()) {
    Log::Warning("ObjectPool: Pool [" + name +
                 (instancePool ? "] was Empty! Consider increasing pool size." : "] was Null!"));
    return nullptr;
  }
  std::erase(*instancePool, nullptr);
  // Having passed CanHandOut with nothing left in the queue means that overflow is allowed and
  // objectPrefab is set.
  if (instancePool->empty()) {
    SceneObject& overflow = Instantiate(*objectPrefab);
    // disposeOfObject looks for the exact name of an entry, so "Coin(Clone)" has to become "Coin"
    // to find its way back.
    overflow.SetName(Text::Replace(overflow.Name(), "(Clone)", ""));
    ++poolSize;
    return overflow;
  }
  const Handle<SceneObject> object = instancePool->front();
  instancePool->erase(instancePool->begin());
  object->SetParent(nullptr);
  object->SetActive(true);
  return object;
}

void PrepopulatedObjectPoolEntry::addObjectToPool(Handle<SceneObject> object) {
  if (!instancePool || !poolRoot || !object) return Log::Error("ObjectPool: Pool, pool root or pool object was null!");
  object->SetPose(poolRoot->Position(), poolRoot->Rotation());
  object->SetParent(poolRoot);
  object->SetActive(false);
  instancePool->push_back(object);
}
