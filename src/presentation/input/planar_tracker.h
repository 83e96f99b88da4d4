#pragma once

#include <functional>

#include "platform/geometry/shapes.h"

// Follows one drag, of the mouse or of a finger, inside a rectangle of the screen. Its owner updates it every frame.
// Mouse positions and movements count y from the top of the screen, but those of a finger from the bottom.
class PlanarTracker {
 public:
  static constexpr int NO_FINGER = -1;

  // The drag's movement, which is zero in the update that starts or ends it. Fingers are read only if the mouse is
  // still.
  Vector2 update(const Rect& area);
  Vector2 trackMouse(const Rect& area);
  Vector2 trackTouches(const Rect& area);

  bool isTracking() const { return isMouseDown || touchTracked != NO_FINGER; }
  // Without the ended callback. Input that is still held starts a new drag at the next update.
  void stopTracking();

  // These speak of the mouse before the finger. The mouse's id is 0.
  int inputID() const { return isMouseDown ? 0 : touchTracked; }
  Vector2 startPos() const { return OfTrackedInput(mouseStartPos, touchStartPos); }
  Vector2 currentPos() const { return OfTrackedInput(mouseLastPos, touchLastPos); }
  // Points back to where the drag began.
  Vector2 currentDiff() const { return startPos() - currentPos(); }

  std::function<void()> onInputEndedCallback;
  std::function<void()> onInputStartedCallback;
  bool doRequireMouseDown = false;  // otherwise hovering is enough
  bool doStopIfInputExitsArea = true;
  bool doReturnFrameRelativeValue = false;  // otherwise the direction from the drag's start
  bool doNormaliseValues = false;           // for a finger's frame-relative movement only

  bool isMouseDown = false;
  Vector2 touchLastPos, touchStartPos, mouseLastPos, mouseStartPos;
  float fingerTouchStartTime = 0;  // in real time
  float mousePressStartTime = 0;
  int touchTracked = NO_FINGER;

 private:
  Vector2 OfTrackedInput(Vector2 ofMouse, Vector2 ofFinger) const;
  void inputStarted() const;
  void inputFinished() const;
};
