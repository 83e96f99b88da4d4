#pragma once

#include "platform/scene/component.h"
#include "story/phases/phase.h"

// Keeps one object active during a phase and another at all other times, for what a culling mask cannot hide: the
// lights of the evening, say.
class PhaseSwitch : public Component {
 protected:
  void OnCreated() override;

 private:
  void OnPhaseChanged(Phase last, Phase current);

  Phase _phase = Phase::PHASE_1;
  Handle<SceneObject> _during;
  Handle<SceneObject> _otherwise;

  VELTO_REFLECT(PhaseSwitch, Component, _phase, _during, _otherwise)
};
