#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry/vector.h"
#include "platform/reflect/enums.h"

// clang-format off
enum class Key {
  NONE, ESCAPE, RETURN, SPACE, TAB, BACKSPACE, DELETE, LEFT, RIGHT, UP, DOWN, SHIFT, CONTROL, ALT, F12, COMMA, PERIOD,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  OTHER
};
VELTO_ENUM(Key,
  NONE, ESCAPE, RETURN, SPACE, TAB, BACKSPACE, DELETE, LEFT, RIGHT, UP, DOWN, SHIFT, CONTROL, ALT, F12, COMMA, PERIOD,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  OTHER)
// clang-format on

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
  bool IsOver() const { return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED; }

  int fingerId = 0;  // the lowest number that was free when it began
  TouchPhase phase = TouchPhase::BEGAN;
  Vector2 position;
  Vector2 delta;
};

// What the player is doing in this frame. Positions are pixels from the bottom left. ESCAPE is the back key.
// The first touch also acts as mouse button 0 and moves the mouse position.
namespace Input {

inline constexpr int MOUSE_BUTTON_COUNT = 3;  // primary, secondary, middle

// Oldest first. A touch is still listed in the frame in which it ends. Good until the next frame.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

Vector2 MousePosition();
Vector2 MouseDelta();
float WheelDelta();
// Whether a finger, not the mouse, last moved the position: it does not hover there after it lifts.
bool IsMouseFromTouch();
bool IsMouseHeld(int button = 0);
bool WasMousePressed(int button = 0);
bool WasMouseReleased(int button = 0);

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
bool IsAnyKeyOrButtonHeld();
const std::string& TypedText();

// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1), "Mouse X", "Mouse Y" and "Mouse ScrollWheel"; else 0.
float Axis(std::string_view name);

}  // namespace Input
