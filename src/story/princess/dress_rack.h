#pragma once

#include "story/phases/phase_progress_trigger.h"

class Dress;
class DressRackSide;

// The goal of changing the dress. It is a carousel round the worn outfit, with the one before it on the left and the
// one after it on the right. Its sides are what the child drags; every dress that they deliver counts as a tap here.
class DressRack : public PhaseProgressTrigger {
 public:
  void ResetObject() override;
  void SetRackDresses();
  void OnLeftSidePressed();
  void OnRightSidePressed();

  Handle<SceneObject> _dressChangeFXPrefab;

 private:
  // Puts on the outfit at `chosenIdx`, which moves on by `step`, and sends the one taken off to the other side.
  void Turn(int step, int& chosenIdx, DressRackSide& chosenSide, int& otherIdx, DressRackSide& otherSide);

  Handle<Dress> _leftDress;
  Handle<Dress> _rightDress;
  Handle<DressRackSide> _leftDressRack;
  Handle<DressRackSide> _rightDressRack;

  int _leftDressIdx = 0;
  int _rightDressIdx = 0;

  VELTO_REFLECT(DressRack, PhaseProgressTrigger, _leftDress, _rightDress, _leftDressRack, _rightDressRack,
                _dressChangeFXPrefab)
};
