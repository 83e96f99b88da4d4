/*
 * Finds the targets on an object, or in its hierarchy, and initialises those that pass the filter.
 * FULL happens once per target and is checked afterwards, while RESET goes through whether or not
 * the target has been initialised.
 */
#include "core/startup/managed_init_util.h"

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace VeltoEngine::ManagedInitUtil {

std::vector<Handle<IManagedInitTarget>> FindTargets(SceneObject& gobj, bool findInChildren, bool includeInactive) {
  if (!findInChildren) return gobj.GetComponents<IManagedInitTarget>();
  // includeInactive matters only here; the search of a single object ignores it.
  return gobj.GetComponentsInChildren<IManagedInitTarget>(includeInactive ? Include::INACTIVE_TOO : Include::ACTIVE);
}

void SafeInititialize(Handle<IManagedInitTarget> target, EManagedInitType initType) {
  const bool isFull = initType == EManagedInitType::FULL;
  if (!target || (isFull && target->_pIsInitialized())) return;
  target->Initialize(initType);
  // The target is tested again because its own Initialize may have destroyed it.
  if (isFull && target && !target->_pIsInitialized()) {
    Log::Error(
        Format("[ManagedInit.SafeInititialize] Target '{}' was not initialized!", AsTrackable(*target).ToString()));
  }
}

void FindAndInitialize(EManagedInitType initType, SceneObject& gobj, bool findInChildren, bool includeInactive,
                       const std::function<bool(IManagedInitTarget&)>& filter) {
  for (const Handle<IManagedInitTarget>& target : FindTargets(gobj, findInChildren, includeInactive)) {
    // Initialising one target may destroy a later one in the list, so each is tested when its turn
    // comes.
    if (target && (!filter || filter(*target))) SafeInititialize(target, initType);
  }
}

}  // namespace VeltoEngine::ManagedInitUtil
