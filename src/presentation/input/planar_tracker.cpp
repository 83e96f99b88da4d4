/*
 * Turns the mouse or one finger into a drag value, with callbacks at its start and end. Each
 * update tries the mouse first and falls back to the fingers when that result is about zero.
 * Either source stays idle until its input lies inside the area, then tracks it until it is lost.
 */
#include "presentation/input/planar_tracker.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

Vector2 PlanarTracker::update(const Rect& area) {
  const Vector2 ofMouse = trackMouse(area);
  return Math::Approximately(ofMouse, Vector2()) ? trackTouches(area) : ofMouse;
}

Vector2 PlanarTracker::trackMouse(const Rect& area) {
  const Vector2 pointer = Input::MousePosition();
  // A drag under way may leave the area when the exit flag is off, but a new one must still begin
  // inside.
  const bool mayBeOutside = isMouseDown && !doStopIfInputExitsArea;
  if ((doRequireMouseDown && !Input::IsMouseHeld()) || !(mayBeOutside || area.Contains(pointer))) {
    // The callback runs while isMouseDown is still set, so isTracking() is true inside it; the
    // finger's path clears its id first.
    if (isMouseDown) inputFinished();
    isMouseDown = false;
    return {};
  }

  // Flips y to count from the top: on a display 1080 high, a pointer at y 1000 is stored as 80.
  mouseLastPos = {pointer.x, Display::Height() - pointer.y};
  if (isMouseDown) {
    return doReturnFrameRelativeValue ? Vector2(Input::Axis("Mouse X"), -Input::Axis("Mouse Y"))
                                      : Math::Normalized(mouseLastPos - mouseStartPos);
  }
  isMouseDown = true;
  mousePressStartTime = Time::RealNow();
  mouseStartPos = mouseLastPos;
  inputStarted();
  return {};
}

Vector2 PlanarTracker::trackTouches(const Rect& area) {
  const std::span<const Touch> touches = Input::Touches();
  if (touchTracked == NO_FINGER) {
    const auto inside =
        std::ranges::find_if(touches, [&](const Touch& touch) { return area.Contains(touch.position); });
    if (inside == touches.end()) return {};
    touchStartPos = touchLastPos = inside->position;
    fingerTouchStartTime = Time::RealNow();
    touchTracked = inside->fingerId;
    inputStarted();
    return {};
  }

  const auto tracked = std::ranges::find(touches, touchTracked, &Touch::fingerId);
  if (tracked == touches.end() || (doStopIfInputExitsArea && !area.Contains(tracked->position))) {
    touchTracked = NO_FINGER;
    inputFinished();
    return {};
  }
  // The exchange stores the new position and yields the old one, so touchLastPos is already
  // current in the next line. From (100, 50) to (103, 54) the movement is (3, 4), or (0.6, 0.8)
  // when normalised.
  const Vector2 movement = tracked->position - std::exchange(touchLastPos, tracked->position);
  if (!doReturnFrameRelativeValue) return Math::Normalized(touchLastPos - touchStartPos);
  return doNormaliseValues ? Math::Normalized(movement) : movement;
}

void PlanarTracker::stopTracking() {
  touchTracked = NO_FINGER;
  isMouseDown = false;
}

Vector2 PlanarTracker::OfTrackedInput(Vector2 ofMouse, Vector2 ofFinger) const {
  if (isMouseDown) return ofMouse;
  return touchTracked != NO_FINGER ? ofFinger : Vector2();
}

void PlanarTracker::inputStarted() const {
  // Calls a copy, so that the callback may replace or clear its own member while it runs.
  if (const auto callback = onInputStartedCallback) callback();
}

void PlanarTracker::inputFinished() const {
  if (const auto callback = onInputEndedCallback) callback();
}
