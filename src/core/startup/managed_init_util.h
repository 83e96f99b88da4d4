#pragma once

#include <functional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace VeltoEngine {

enum class EManagedInitType { FULL, RESET };

// A component that is set up when its manager says so, not when it wakes.
class IManagedInitTarget {
 public:
  virtual ~IManagedInitTarget() = default;
  virtual void Initialize(EManagedInitType initType) = 0;
  virtual bool _pIsInitialized() const = 0;
};

namespace ManagedInitUtil {

std::vector<Handle<IManagedInitTarget>> FindTargets(SceneObject& gobj, bool findInChildren, bool includeInactive);

// A FULL initialisation skips a target that has had one, and logs an error when it does not take.
void SafeInititialize(Handle<IManagedInitTarget> target, EManagedInitType initType);

void FindAndInitialize(EManagedInitType initType, SceneObject& gobj, bool findInChildren, bool includeInactive,
                       const std::function<bool(IManagedInitTarget&)>& filter = nullptr);

}  // namespace ManagedInitUtil
}  // namespace VeltoEngine
