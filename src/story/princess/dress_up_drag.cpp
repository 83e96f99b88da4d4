/*
 * Ends a drag once it passes the threshold, and answers its arrival with a single reward and
 * PutOn.
 */
#include "story/princess/dress_up_drag.h"

#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

void DressUpDrag::OnDragStart(Vector2 point) {
  InteractiveDragLine::OnDragStart(point);
  _wasDraggedToDestination = false;
}

void DressUpDrag::OnDragUpdate(Vector2 point) {
  InteractiveDragLine::OnDragUpdate(point);
  // Asked after the base update, so a drag that is no longer running is not ended again.
  if (_pIsDragging() && IsPastThreshold()) OnDragEnd(point);
}

void DressUpDrag::OnDragedToDestination() {
  if (std::exchange(_wasDraggedToDestination, true)) return;
  PhaseManager::_pInstance()->DelightPrincess();
  StorySounds::Play(GlobalDefines::SFX_MAGIC_OBJECT);
  PutOn();
}
