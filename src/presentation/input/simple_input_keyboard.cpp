/*
 * Maps each control to its keys or button. The held, pressed and released queries share one switch
 * and differ only in the two test functions that they pass to it.
 */
#include "presentation/input/simple_input_keyboard.h"

#include "platform/base/log.h"

void SimpleInput_Keyboard::RefuseToSet() { Log::Error("You cannot set the state of a VarnInput_Keyboard's controls."); }

bool SimpleInput_Keyboard::Test(SimpleInputControl control, bool (&testKey)(Key), bool (&testButton)(int)) const {
  // While locked, every control reads as inactive, releases included.
  if (locked()) return false;
  switch (control) {
    case SimpleInputControl::Left: return testKey(Key::LEFT) || testKey(Key::A);
    case SimpleInputControl::Right: return testKey(Key::RIGHT) || testKey(Key::D);
    case SimpleInputControl::Up: return testKey(Key::UP) || testKey(Key::W);
    case SimpleInputControl::Down: return testKey(Key::DOWN) || testKey(Key::S);
    case SimpleInputControl::Jump: return testKey(Key::SPACE);
    case SimpleInputControl::Attack: return testButton(0);
  }
  return false;
}
