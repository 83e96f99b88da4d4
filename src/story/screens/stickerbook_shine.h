#pragma once

#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"

// The shine over the sticker-book button, which says that something is new. It appears over the magic object, waits a
// moment and glides home. The InGameHUDScreen owns and updates it.
class StickerbookShine {
 public:
  void SetShown(bool isShown) { _stickerbookShiny->SetActive(isShown); }
  void StartAt(Vector3 castlePoint);
  void Update();

 private:
  static constexpr float STICKERBOOK_SHINY_MOVE_DELAY = 0.5f;  // seconds
  static constexpr float STICKERBOOK_SHINY_MOVE_TIME = 2;

  Handle<SceneObject> _stickerbookShiny;
  Vector3 _stickerbookShinyBaseLocalPos;

  Vector3 _stickerbookShinyStartPos;
  float _stickerbookShinyMoveTimer = 0;

  VELTO_RECORD(StickerbookShine, _stickerbookShiny, _stickerbookShinyBaseLocalPos)
};
