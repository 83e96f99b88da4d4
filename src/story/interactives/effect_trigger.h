#pragma once

#include <span>

#include "story/phases/phase_progress_trigger.h"

// A goal that shows effects at a place that moves with it but does not turn with it.
class EffectTrigger : public PhaseProgressTrigger {
 protected:
  void OnCreated() override;
  void ShowEffects(std::span<const Handle<SceneObject>> effects) const;

 private:
  Handle<SceneObject> _spwanPositionTransform;  // its own object, when none is given

  Vector3 _spawnOffset;

  VELTO_REFLECT(EffectTrigger, PhaseProgressTrigger, _spwanPositionTransform)
};
