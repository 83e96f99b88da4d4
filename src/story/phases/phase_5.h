#pragma once

#include "story/phases/wishing_phase.h"

class Frog;

// The pond. The princess wishes for the prince, and for music once the frog has turned into him.
class Phase_5 : public WishingPhase {
 public:
  Phase _pPhase() const override { return Phase::PHASE_5; }
  void CheckPhaseProgress() override;

 protected:
  bool UsesReverseBubble() const override { return true; }
  void ShowThoughtBubble() override;

 private:
  Handle<Frog> _frog;

  VELTO_REFLECT(Phase_5, WishingPhase, _frog)
};
