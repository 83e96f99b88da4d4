#pragma once

#include "platform/geometry/vector.h"

union SDL_Event;

// Passes a finger, mouse or keyboard event on to InputState, and ignores any other. The window's size is in the
// units that mouse events use, of which a high-DPI display has fewer than pixels.
void ReportInputEvent(const SDL_Event& event, Vector2 windowSize);
