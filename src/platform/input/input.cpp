/*
 * Answers questions about the player's input from the current frame of InputState, and changes
 * nothing in it. Buttons and keys are both read as a held flag and a changed flag, from which
 * presses and releases follow.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/input/input_state.h"

namespace Input {
namespace {

using Button = InputState::Button;

constexpr float AXIS_PER_STEP = 0.1f;  // for a pixel of the mouse, or a click of its wheel

const InputState::Frame& Frame() { return InputState::Current().ThisFrame(); }
Button Mouse(int button) {
  // A button number outside the range reads as one that is up and unchanged, instead of indexing
  // past the array.
  return button >= 0 && button < MOUSE_BUTTON_COUNT ? Frame().mouseButtons[button] : Button{};
}
Button Keyboard(Key key) { return Frame().keys.at(size_t(key)); }
// True only in the frame of the change; a button that stays down is held but no longer pressed.
bool WasPressed(Button button) { return button.hasChanged && button.isHeld; }
bool WasReleased(Button button) { return button.hasChanged && !button.isHeld; }
float Either(Key a, Key b) { return IsKeyHeld(a) || IsKeyHeld(b) ? 1 : 0; }

}  // namespace

std::span<const Touch> Touches() { return Frame().touches; }

Vector2 MousePosition() { return Frame().mousePosition; }
Vector2 MouseDelta() { return Frame().mouseDelta; }
float WheelDelta() { return Frame().wheelDelta; }
bool IsMouseFromTouch() { return Frame().isMouseFromTouch; }
bool IsMouseHeld(int button) { return Mouse(button).isHeld; }
bool WasMousePressed(int button) { return WasPressed(Mouse(button)); }
bool WasMouseReleased(int button) { return WasReleased(Mouse(button)); }

bool IsKeyHeld(Key key) { return Keyboard(key).isHeld; }
bool WasKeyPressed(Key key) { return WasPressed(Keyboard(key)); }
bool WasKeyReleased(Key key) { return WasReleased(Keyboard(key)); }

bool IsAnyKeyOrButtonHeld() {
  return std::ranges::any_of(Frame().keys, &Button::isHeld) ||
         std::ranges::any_of(Frame().mouseButtons, &Button::isHeld);
}

const std::string& TypedText() { return Frame().typedText; }

float Axis(std::string_view name) {
  // Two keys for the same direction count once, and opposite ones cancel: RIGHT with D gives 1,
  // LEFT with D gives 0.
  if (name == "Horizontal") return Either(Key::RIGHT, Key::D) - Either(Key::LEFT, Key::A);
  if (name == "Vertical") return Either(Key::UP, Key::W) - Either(Key::DOWN, Key::S);
  // Not limited to 1, unlike the key axes: a move of 25 pixels gives 2.5.
  if (name == "Mouse X") return MouseDelta().x * AXIS_PER_STEP;
  if (name == "Mouse Y") return MouseDelta().y * AXIS_PER_STEP;
  if (name == "Mouse ScrollWheel") return WheelDelta() * AXIS_PER_STEP;
  return 0;
}

}  // namespace Input
