#pragma once

#include "story/interactives/interaction_trigger.h"

// A goal of the phases in which it is interactive. One that needs no interactions counts as met from the start.
class PhaseProgressTrigger : public InteractionTrigger {
 public:
  bool _pIsTriggered() const { return _isTriggered || _numInteractionsToTrigger == 0; }
  void ResetObject() override;

  ThoughtBubbleContents _bubbleRef = ThoughtBubbleContents::NONE;  // the wish that it answers

 protected:
  void OnTriggered() override;
  // Marks the goal, and has the current phase check its progress.
  void MeetGoal();

  bool _isTriggered = false;

  VELTO_REFLECT(PhaseProgressTrigger, InteractionTrigger, _bubbleRef)
};
