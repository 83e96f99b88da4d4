#pragma once

#include "story/phases/phase_progress_trigger.h"

class InteractiveDragWig;

// The goal of changing the hair. Its wigs are what the child drags, and they flash with it.
class WigCabinet : public PhaseProgressTrigger {
 public:
  void ResetObject() override;
  void SetShouldFlash(bool shouldFlash) override;

  void PopulateWigObjects();
  void WigAppliedToHead();

  Handle<SceneObject> _wigChangeFXPrefab;

 private:
  std::vector<Handle<InteractiveDragWig>> _dragWigs;  // in the order of the hair styles

  VELTO_REFLECT(WigCabinet, PhaseProgressTrigger, _dragWigs, _wigChangeFXPrefab)
};
