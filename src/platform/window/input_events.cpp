/*
 * Translates SDL's input events into calls on InputState. Fingers come as shares of the window and
 * the mouse in the window's units; the mouse is divided by the window's size, and then both take
 * the same way through ToScreen. Keys go through ToKey, which folds several SDL keys into one.
 */
#include "platform/window/input_events.h"

#include <SDL_events.h>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"

namespace {

Key ToKey(SDL_Keycode code) {
  // Counts on the letters being consecutive in both sets: SDLK_c is 2 past SDLK_a and becomes the
  // key 2 past Key::A.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  switch (code) {
    case SDLK_ESCAPE:
    // The back key acts as escape, so code that listens for escape hears both.
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::RETURN;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_TAB: return Key::TAB;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Key::ALT;
    case SDLK_F12: return Key::F12;
    case SDLK_COMMA: return Key::COMMA;
    case SDLK_PERIOD: return Key::PERIOD;
    // Keys without a name of their own are still reported, all as the same one.
    default: return Key::OTHER;
  }
}

// From shares of the window, counted from its top left, to the pixels of its shape as reported in order with the input.
Vector2 ToScreen(Vector2 share) { return Vector2(share.x, 1 - share.y) * Engine::Current().ReportedSize(); }

// The touch device's number goes into the upper 32 bits and the finger's is mixed in below, so
// finger 0 of device 1 and finger 0 of device 2 stay apart.
void ReportFinger(const SDL_TouchFingerEvent& event) {
  InputState& input = InputState::Current();
  // Two touch screens may give their fingers the same numbers.
  const auto finger = static_cast<int64_t>(static_cast<uint64_t>(event.touchId) << 32) ^ event.fingerId;
  const Vector2 position = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) input.FingerDown(finger, position);
  if (event.type == SDL_FINGERMOTION) input.FingerMove(finger, position);
  if (event.type == SDL_FINGERUP) input.FingerUp(finger, position);
}

void ReportMouseButton(const SDL_MouseButtonEvent& event) {
  // The place in this list is the number that InputState gets: 0 left, 1 right, 2 middle. SDL
  // numbers them otherwise, and a button that is not listed is dropped.
  constexpr Uint8 BUTTONS[Input::MOUSE_BUTTON_COUNT] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  for (int button = 0; button < Input::MOUSE_BUTTON_COUNT; ++button) {
    if (event.button == BUTTONS[button]) InputState::Current().MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
  }
}

}  // namespace

void ReportInputEvent(const SDL_Event& event, Vector2 windowSize) {
  InputState& input = InputState::Current();
  // The half aims at the middle of a unit. In a window 100 high on a screen of 200 pixels, y = 0
  // becomes 199; without it, it would be 200, just past the top row.
  const auto moveMouse = [&](int x, int y) { input.MouseMove(ToScreen((Vector2(x, y) + 0.5f) / windowSize)); };
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ReportFinger(event.tfinger);
    case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      moveMouse(event.button.x, event.button.y);  // a finger may have taken the position elsewhere
      return ReportMouseButton(event.button);
    case SDL_MOUSEWHEEL: return input.Wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are dropped, so holding it is one press. Repeated letters still
      // arrive as text input.
      if (!event.key.repeat) input.KeyChange(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
  }
}
