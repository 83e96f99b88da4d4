/*
 * Records a goal as met and has the current phase, if there is one, check its progress.
 */
#include "story/phases/phase_progress_trigger.h"

#include "story/phases/phase_base.h"
#include "story/phases/phase_manager.h"

void PhaseProgressTrigger::ResetObject() {
  InteractionTrigger::ResetObject();
  _isTriggered = false;
}

void PhaseProgressTrigger::OnTriggered() {
  InteractionTrigger::OnTriggered();
  MeetGoal();
}

void PhaseProgressTrigger::MeetGoal() {
  // Set before the check, so that the phase already finds this goal met when it looks.
  _isTriggered = true;
  if (const Handle<PhaseBase> phase = PhaseManager::_pInstance()->_pCurrentPhase()) phase->CheckPhaseProgress();
}

bool PhaseProgressTrigger::IsAskedFor(ThoughtBubbleContents wish) const {
  if (IsWish(wish)) return _bubbleRef == wish;
  return _numInteractionsToTrigger > 0 || _bubbleRef != ThoughtBubbleContents::NONE;
}
