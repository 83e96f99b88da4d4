#pragma once

#include "story/interactives/interaction_trigger.h"

// A goal of the phases in which it is interactive. One that needs no interactions counts as met from the start.
class PhaseProgressTrigger : public InteractionTrigger {
 public:
  bool _pIsTriggered() const { return _isTriggered || _numInteractionsToTrigger == 0; }
  // A goal that answers the wish; without one, any that answers a wish or waits for taps. One that counts as met from
  // the start may be a toy.
  bool IsAskedFor(ThoughtBubbleContents wish) const override;
  void ResetObject() override;

  // A wish, as against NONE or EXCLAMATION, which ask for nothing in particular.
  static bool IsWish(ThoughtBubbleContents contents) {
    return contents != ThoughtBubbleContents::NONE && contents != ThoughtBubbleContents::EXCLAMATION;
  }

  ThoughtBubbleContents _bubbleRef = ThoughtBubbleContents::NONE;  // the wish that it answers

 protected:
  void OnTriggered() override;
  // Marks the goal, and has the current phase check its progress.
  void MeetGoal();

  bool _isTriggered = false;

  VELTO_REFLECT(PhaseProgressTrigger, InteractionTrigger, _bubbleRef)
};
