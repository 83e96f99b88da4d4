#include "core/services/core_hooks.h"

#include "platform/base/log.h"
#include "platform/base/run_local.h"

CoreHooks& CoreHooks::Current() {
  static RunLocal<CoreHooks> hooks;
  return *hooks;
}

Fidelity CoreHooks::CurrentFidelity() const {
  if (fidelitySource) return fidelitySource->fidelity();
  Log::Error("There is no FidelityFacade to choose a quality tier");
  return Fidelity::Normal;
}
