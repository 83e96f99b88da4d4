#pragma once

#include "story/phases/wishing_phase.h"

class DressRack;
class WigCabinet;

// The bedroom. PrincessInBed plays out the waking; in the dressing corner this wishes for a dress and then for a wig,
// and flashes whichever prop answers the wish.
class Phase_1 : public WishingPhase {
 public:
  static constexpr int BED_POSITION = 0;
  static constexpr int DRESSING_POSITION = 1;

  Phase _pPhase() const override { return Phase::PHASE_1; }
  void StartPhase() override;
  void OnCameraIndexChanged(int cameraIndex) override;
  void OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) override;

 protected:
  void Update() override;
  void ChooseMagicObject() override;
  void ShowThoughtBubble() override;

 private:
  void UpdateThoughtBubble();

  Handle<InteractiveObject> _defaultMagicObject;  // for the first start in a run
  Handle<WigCabinet> _wigCabinet;
  Handle<DressRack> _dressRack;

  bool _hasDoneMagicObjectThisSession = false;
  int _lastCameraPos = BED_POSITION;
  float _lastPhaseRatio = 0;  // in the dressing corner

  VELTO_REFLECT(Phase_1, WishingPhase, _defaultMagicObject, _wigCabinet, _dressRack)
};
