/*
 * Picks a loader by the quality tier, any tier besides High and Normal getting the low one; with a
 * loader unset it picks none, and the job ends at once.
 */
#include "core/startup/fidelity_scene_load_initialiser.h"

#include "core/services/core_hooks.h"

Handle<ISceneLoader> FidelitySceneLoadInitialiser::ChooseLoader() const {
  if (!lowFidelityLoader || !mediumFidelityLoader || !highFidelityLoader) return nullptr;
  switch (CoreHooks::Current().CurrentFidelity()) {
    case Fidelity::High: return highFidelityLoader;
    case Fidelity::Normal: return mediumFidelityLoader;
    default: return lowFidelityLoader;
  }
}
