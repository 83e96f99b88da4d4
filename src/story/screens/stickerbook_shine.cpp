/*
 * Moves the shine from a castle point to its home on one timer, which StartAt sets to -0.5 and
 * Update counts up to 2; below 0 the shine waits.
 */
#include "story/screens/stickerbook_shine.h"

#include "math/easing.h"
#include "platform/time/time.h"
#include "story/screens/overlay_placement.h"

void StickerbookShine::StartAt(Vector3 castlePoint) {
  PlaceOverCastlePoint(*_stickerbookShiny, castlePoint);
  // Only x and y come from the projection. The depth is that of home, so it stays the same
  // throughout the glide.
  _stickerbookShinyStartPos = {Vector2(_stickerbookShiny->LocalPosition()), _stickerbookShinyBaseLocalPos.z};
  _stickerbookShiny->SetLocalPosition(_stickerbookShinyStartPos);
  _stickerbookShinyMoveTimer = -STICKERBOOK_SHINY_MOVE_DELAY;
}

void StickerbookShine::Update() {
  if (!_stickerbookShiny->IsActiveSelf() || _stickerbookShinyMoveTimer >= STICKERBOOK_SHINY_MOVE_TIME) return;
  // The cap gives the easing one last step at the full time, after which the test above ends the
  // work.
  _stickerbookShinyMoveTimer = std::min(_stickerbookShinyMoveTimer + Time::Delta(), STICKERBOOK_SHINY_MOVE_TIME);
  if (_stickerbookShinyMoveTimer < 0) return;
  _stickerbookShiny->SetLocalPosition(Easing::Ease(Easing::EaseType::EaseInOutExpo, _stickerbookShinyMoveTimer,
                                                   STICKERBOOK_SHINY_MOVE_TIME, _stickerbookShinyStartPos,
                                                   _stickerbookShinyBaseLocalPos));
}
