#pragma once

#include "story/phases/phase_progress_trigger.h"

// A goal that is dragged instead of tapped. A touch that lands on it starts the drag, which follows the finger wherever
// it goes until it lifts. Points are screen pixels.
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

 private:
  void LetGo();

  static inline RunLocal<std::vector<Handle<InteractiveDrag>>> _currentlyDragged;

  bool _isDragging = false;

  VELTO_REFLECT(InteractiveDrag, PhaseProgressTrigger)
};

// A drag that moves nothing by itself.
class InteractiveDragPlane : public InteractiveDrag {
  VELTO_REFLECT(InteractiveDragPlane, InteractiveDrag)
};
