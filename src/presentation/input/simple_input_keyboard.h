#pragma once

#include "platform/input/input.h"
#include "presentation/input/input_facade.h"

// Reads the controls from the arrows or WASD, the space bar and the primary mouse button.
class SimpleInput_Keyboard : public InputFacade {
 public:
  bool GetControl(SimpleInputControl control) const override {
    return Test(control, Input::IsKeyHeld, Input::IsMouseHeld);
  }
  bool GetControlDown(SimpleInputControl control) const override {
    return Test(control, Input::WasKeyPressed, Input::WasMousePressed);
  }
  bool GetControlUp(SimpleInputControl control) const override {
    return Test(control, Input::WasKeyReleased, Input::WasMouseReleased);
  }
  // Both only log an error.
  void SetControlDown(SimpleInputControl) override { RefuseToSet(); }
  void SetControlUp(SimpleInputControl) override { RefuseToSet(); }

 private:
  static void RefuseToSet();
  bool Test(SimpleInputControl control, bool (&testKey)(Key), bool (&testButton)(int)) const;

  VELTO_REFLECT(SimpleInput_Keyboard, InputFacade)
};
