/*
 * Numbers the wigs by their place in the list, passes flashing on to them and counts each applied
 * wig towards the cabinet's goal.
 */
#include "story/princess/wig_cabinet.h"

#include "story/princess/interactive_drag_wig.h"

void WigCabinet::ResetObject() {
  // The PrincessManager may reset it before it has woken.
  RecordStartingPose();
  PhaseProgressTrigger::ResetObject();
  PopulateWigObjects();
}

void WigCabinet::SetShouldFlash(bool shouldFlash) {
  PhaseProgressTrigger::SetShouldFlash(shouldFlash);
  for (const Handle<InteractiveDragWig>& wig : _dragWigs) wig->SetShouldFlash(shouldFlash);
}

void WigCabinet::PopulateWigObjects() {
  // The place becomes the hair index, so reordering _dragWigs changes which style each wig stands
  // for.
  for (int i = 0; i < std::ssize(_dragWigs); ++i) _dragWigs[i]->SetWigIdx(i);
}

void WigCabinet::WigAppliedToHead() {
  _shouldFlash = false;
  for (const Handle<InteractiveDragWig>& wig : _dragWigs) wig->ClearFlash();
  // Counts first and then compares: with a goal of 3, the third wig triggers, and so does a fourth
  // if the count still stands.
  if (++_numInteractions >= _numInteractionsToTrigger) OnTriggered();
}
