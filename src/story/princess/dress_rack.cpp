/*
 * Keeps the two hanging dresses in step with the worn one. A delivered side changes the outfit,
 * moves both indices and redraws both hangers.
 */
#include "story/princess/dress_rack.h"

#include "core/util/number_utils.h"
#include "story/princess/dress.h"
#include "story/princess/dress_rack_side.h"
#include "story/princess/princess_manager.h"

void DressRack::ResetObject() {
  // The PrincessManager may reset it before it has woken.
  RecordStartingPose();
  PhaseProgressTrigger::ResetObject();

  const int worn = PrincessManager::_pInstance()->_pCurrentOutfitIndex();
  _leftDressIdx = worn - 1;
  _rightDressIdx = worn + 1;
  SetRackDresses();
}

void DressRack::SetRackDresses() {
  const PrincessManager& wardrobe = *PrincessManager::_pInstance();
  // When there is no outfit for an index, that hanger keeps what it showed before.
  if (const Outfit* outfit = wardrobe.GetOutfitByIndex(_leftDressIdx)) _leftDress->SetOutfit(*outfit);
  if (const Outfit* outfit = wardrobe.GetOutfitByIndex(_rightDressIdx)) _rightDress->SetOutfit(*outfit);
}

void DressRack::OnLeftSidePressed() { Turn(-1, _leftDressIdx, *_leftDressRack, _rightDressIdx, *_rightDressRack); }

void DressRack::OnRightSidePressed() { Turn(1, _rightDressIdx, *_rightDressRack, _leftDressIdx, *_leftDressRack); }

void DressRack::Turn(int step, int& chosenIdx, DressRackSide& chosenSide, int& otherIdx, DressRackSide& otherSide) {
  OnInteracted();

  PrincessManager& wardrobe = *PrincessManager::_pInstance();
  // Read before SetOutfitIndex replaces it. With 3 worn, 2 on the left and 4 on the right of eight
  // dresses, a right turn puts on 4, hangs 3 on the left and moves the right to 5.
  otherIdx = wardrobe._pCurrentOutfitIndex();
  wardrobe.SetOutfitIndex(chosenIdx);
  chosenIdx = Utils::Wrap(chosenIdx + step, 0, wardrobe._pNumDresses() - 1);
  SetRackDresses();

  otherSide.SetProgressToOne();
  chosenSide.SetProgressToZero();
}
