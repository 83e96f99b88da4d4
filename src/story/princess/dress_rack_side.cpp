/*
 * Passes a finished drag to the rack, which changes the dress; the side itself adds the effect and
 * cancels the drag tutorial when a drag begins.
 */
#include "story/princess/dress_rack_side.h"

#include "story/princess/dress_rack.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_spawning.h"

void DressRackSide::OnDragStart(Vector2 point) {
  DressUpDrag::OnDragStart(point);
  InGameHUDScreen::_pInstance()->CancelDragDressTutorial();
}

void DressRackSide::PutOn() {
  StorySpawning::ShowEffect(_dressRack->_dressChangeFXPrefab, _toPoint, EFFECT_OFFSET);
  if (_isLeftHandSide) {
    _dressRack->OnLeftSidePressed();
  } else {
    _dressRack->OnRightSidePressed();
  }
}
