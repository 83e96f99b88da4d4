#pragma once

#include <span>

#include "platform/input/input.h"

namespace Input {

inline constexpr int MOUSE_POINTER_ID = -1;

// What is pressing on the screen: the touches or, without any, the primary mouse button in the form of one.
// Good until the next frame.
std::span<const Touch> Pointers();

}  // namespace Input
