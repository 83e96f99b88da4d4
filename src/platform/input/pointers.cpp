/*
 * Passes real touches through and otherwise builds a single touch from the mouse's state.
 */
#include "platform/input/pointers.h"

#include "platform/base/run_local.h"

std::span<const Touch> Input::Pointers() {
  // The release frame counts too, or no caller would see the mouse's ENDED.
  if (TouchCount() > 0 || !(IsMouseHeld() || WasMouseReleased())) return Touches();

  // Static, as the returned span points into it after the call.
  static RunLocal<Touch> mouse;
  const TouchPhase phase = WasMousePressed() ? TouchPhase::BEGAN
                           : IsMouseHeld()   ? TouchPhase::MOVED
                                             : TouchPhase::ENDED;
  *mouse = {MOUSE_POINTER_ID, phase, MousePosition(), MouseDelta()};
  return {&*mouse, 1};
}
