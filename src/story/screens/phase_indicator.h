#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "story/phases/phase.h"

// One of the overlay's dots, which shows whether its phase is still ahead, finished or being played.
class PhaseIndicator : public Component {
 public:
  // Its place in the row, from 0.
  void Initialise(int phase) { _phase = static_cast<Phase>(phase + 1); }

  void Refresh(Phase selectedPhase) {
    _sprite.at(0)->SetActive(selectedPhase < _phase);
    _sprite.at(1)->SetActive(selectedPhase > _phase);
    _sprite.at(2)->SetActive(selectedPhase == _phase);
  }

 private:
  std::vector<Handle<SceneObject>> _sprite;  // ahead, finished, current

  Phase _phase = Phase::ANY;

  VELTO_REFLECT(PhaseIndicator, Component, _sprite)
};
