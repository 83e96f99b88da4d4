/*
 * Gives a balloon its look, a shape and a colour, and compares both with what Phase_4 wishes for.
 * GardenTrigger decides when to draw, step or report.
 */
#include "story/props/balloon_trigger.h"

#include "platform/geometry/random.h"
#include "story/phases/phase_4.h"

bool BalloonTrigger::MeetsWish() const {
  return _isA == _phaseFour->_pDoWantStarBalloon() && _colourRefIndex == _phaseFour->_pDesiredBalloonIndex();
}

bool BalloonTrigger::IsKindWanted() const { return _phaseFour->_pDoWantBalloons(); }

void BalloonTrigger::DrawLook() {
  // The look is applied inside the loop because MeetsWish reads _colourRefIndex, not the
  // _colourIndex drawn here.
  do {
    _isA = Random::Float() > 0.5f;
    _colourIndex = Random::Int(0, _pNumColours());
    ApplyBalloonSettings();
  } while (MeetsWish());
}

void BalloonTrigger::StepLook() {
  StepColourIndex();
  // Index 0 marks a finished round: with three colours, star 2 is followed by heart 0.
  if (_colourIndex == 0) _isA = !_isA;
  ApplyBalloonSettings();
}

void BalloonTrigger::ApplyBalloonSettings() {
  ShowColour();
  objectA->SetActive(_isA);
  objectB->SetActive(!_isA);
}

void BalloonTrigger::ReportChange() { _phaseFour->OnBalloonChanged(); }
