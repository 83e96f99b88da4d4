#include "story/phases/phase_switch.h"

#include "story/phases/phase_manager.h"

// From the start, as the phase is then, so that a screen before the story shows the one object alone: before the
// first reset the phase is ANY, and the other object is the one shown.
void PhaseSwitch::OnCreated() {
  PhaseManager::_OnPhaseChanged->Add(this, &PhaseSwitch::OnPhaseChanged);
  OnPhaseChanged(Phase::ANY, PhaseManager::_pExists() ? PhaseManager::_pInstance()->_pCurrentGamePhase() : Phase::ANY);
}

void PhaseSwitch::OnPhaseChanged(Phase /*last*/, Phase current) {
  _during->SetActive(current == _phase);
  _otherwise->SetActive(current != _phase);
}
