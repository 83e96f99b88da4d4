#pragma once

#include "story/interactives/interactive_drag_line.h"

// A line drag that puts something on the princess as soon as it passes its threshold, with the finger still down.
class DressUpDrag : public InteractiveDragLine {
 protected:
  void OnDragStart(Vector2 point) override;
  void OnDragUpdate(Vector2 point) override;
  void OnDragedToDestination() final;

  // At most once in a drag.
  virtual void PutOn() = 0;

  bool _wasDraggedToDestination = false;

  VELTO_REFLECT(DressUpDrag, InteractiveDragLine)
};
