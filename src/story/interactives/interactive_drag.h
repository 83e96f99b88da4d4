#pragma once

#include <optional>

#include "story/phases/phase_progress_trigger.h"

// A goal that is dragged instead of tapped. A touch that lands on it starts the drag, which follows the finger wherever
// it goes until it lifts. A new shape of the window leaves the drag where it was: only the finger's moves carry it on.
// Points are screen pixels.
class InteractiveDrag : public PhaseProgressTrigger {
 public:
  static bool _pIsDraggingAnything();
  // Zero when nothing is down.
  static Vector2 GetScreenInteractionPoint();

  bool _pIsDragging() const { return _isDragging; }
  // Every drag is part of a goal.
  bool IsAskedFor(ThoughtBubbleContents wish) const override {
    return !IsWish(wish) || PhaseProgressTrigger::IsAskedFor(wish);
  }

  // Counts no tap, plays no sound and leaves the flash on.
  void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false) override;
  void ResetObject() override;

 protected:
  void Tick() override;

  virtual void OnDragStart(Vector2 point);
  // May end the drag.
  virtual void OnDragUpdate(Vector2 /*point*/) {}
  virtual void OnDragEnd(Vector2 point);
  // The window has taken a new shape in the drag, and so the picture has moved under a finger that may not have moved
  // at all. Gives the point of the new picture at which the finger would leave the drag as it is, `point` being where
  // it was. From there on the finger's moves carry the drag on, and so only they can bring anything anywhere.
  virtual Vector2 ReckonAfresh(Vector2 point) { return point; }

 private:
  void LetGo();
  // Where the finger is, as the drag reckons it; none while it has not moved since the drag was reckoned afresh.
  std::optional<Vector2> DragPoint();

  static inline RunLocal<std::vector<Handle<InteractiveDrag>>> _currentlyDragged;

  bool _isDragging = false;
  Vector2 _windowSize;                  // that the drag was reckoned in
  bool _isReckoningDue = false;         // once the camera has followed the window's new shape
  Vector2 _fingerOffset;                // from the finger to where the drag reckons it
  std::optional<Vector2> _stillFinger;  // where it was when the drag was reckoned afresh

  VELTO_REFLECT(InteractiveDrag, PhaseProgressTrigger)
};

// A drag that moves nothing by itself.
class InteractiveDragPlane : public InteractiveDrag {
  VELTO_REFLECT(InteractiveDragPlane, InteractiveDrag)
};
