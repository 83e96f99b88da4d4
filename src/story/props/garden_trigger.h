#pragma once

#include "story/interactives/colour_cycle_trigger.h"

class Phase_4;

// What balloons and flowers share. One flashes until it meets the wish of Phase_4, and then ignores taps for as long
// as that wish stands. A reset gives it a look at random, but never the wished one.
class GardenTrigger : public ColourCycleTrigger {
 public:
  // The reference number, as wishes use.
  int _pCurrentColourIndex() const override { return _colourRefIndex; }
  // Of its kind, whether that kind is still wanted or not.
  virtual bool MeetsWish() const = 0;
  // While its kind is wished for in some colour.
  bool IsAskedFor(ThoughtBubbleContents wish) const override { return !IsWish(wish) || IsKindWanted(); }
  void ResetObject() override;

 protected:
  void Tick() override;
  void OnTriggered() override;

  virtual bool IsKindWanted() const = 0;
  virtual void DrawLook() = 0;
  virtual void StepLook() = 0;
  virtual Handle<SceneObject> CorrectEffect() const = 0;
  virtual void ReportChange() = 0;

  Handle<Phase_4> _phaseFour;  // from the first reset on

 private:
  bool IsSettled() const { return IsKindWanted() && MeetsWish(); }

  VELTO_REFLECT(GardenTrigger, ColourCycleTrigger)
};
