/*
 * Supplies the flower's side of GardenTrigger: its colour alone decides whether it meets the wish
 * of Phase_4.
 */
#include "story/props/flower_trigger.h"

#include "platform/geometry/random.h"
#include "story/phases/phase_4.h"

bool FlowerTrigger::MeetsWish() const { return _colourRefIndex == _phaseFour->_pDesiredFlowerIndex(); }

bool FlowerTrigger::IsKindWanted() const { return _phaseFour->_pDoWantFlowers(); }

// A flower of one colour keeps it, wished or not.
void FlowerTrigger::DrawLook() {
  // The second condition ends the loop for a flower whose single colour is the wished one, as no
  // new draw could differ.
  do {
    _colourIndex = Random::Int(0, _pNumColours());
    ApplyFlowerSettings();
  } while (MeetsWish() && _pNumColours() > 1);
}

void FlowerTrigger::StepLook() {
  StepColourIndex();
  ApplyFlowerSettings();
}

void FlowerTrigger::ReportChange() { _phaseFour->OnFlowerChanged(); }
