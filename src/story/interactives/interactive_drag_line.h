#pragma once

#include "story/interactives/interactive_spring_drag.h"

// Moves its object along the line between two points, to wherever the finger is nearest to that line on the screen, or
// all the way while the finger is over the one it is brought to.
class InteractiveDragLine : public InteractiveSpringDrag {
 protected:
  void OnDragUpdate(Vector2 point) override;
  // Where the progress is, on the line's picture.
  Vector2 HeldPoint() const override;
  const SceneObject& Destination() const override { return *_toPoint; }

  Handle<SceneObject> _toPoint;

  VELTO_REFLECT(InteractiveDragLine, InteractiveSpringDrag, _toPoint)
};
