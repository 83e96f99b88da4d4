#include "story/phases/phase_switch.h"

#include "story/phases/phase_manager.h"

void PhaseSwitch::OnCreated() { PhaseManager::_OnPhaseChanged->Add(this, &PhaseSwitch::OnPhaseChanged); }

void PhaseSwitch::OnPhaseChanged(Phase /*last*/, Phase current) {
  _during->SetActive(current == _phase);
  _otherwise->SetActive(current != _phase);
}
