/*
 * Withdraws the fiddle tutorial once a drag begins, and on arrival runs the trigger, delights the
 * princess and passes the interaction on to the fiddler.
 */
#include "story/props/interactive_drag_fiddle.h"

#include "story/phases/phase_manager.h"
#include "story/props/fiddler.h"
#include "story/screens/in_game_hud_screen.h"

void InteractiveDragFiddle::OnDragStart(Vector2 point) {
  InteractiveDragLine::OnDragStart(point);
  InGameHUDScreen::_pInstance()->CancelDragFiddleTutorial();
}

void InteractiveDragFiddle::OnDragedToDestination() {
  OnTriggered();
  PhaseManager::_pInstance()->DelightPrincess();
  _theFiddler->OnInteracted();
}
