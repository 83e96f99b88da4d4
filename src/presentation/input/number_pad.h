#pragma once

#include "platform/scene/component.h"

// clang-format off
enum class ENumberPadButtonId {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  DPoint, Negate, BSpace, Cancel, Confirm
};
VELTO_ENUM(ENumberPadButtonId,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  DPoint, Negate, BSpace, Cancel, Confirm)
// clang-format on

// Says which key of a number pad its object is.
class NumberPadButton : public Component {
 public:
  ENumberPadButtonId Id() const { return _buttonId; }

 private:
  ENumberPadButtonId _buttonId = ENumberPadButtonId::Digit0;

  VELTO_REFLECT(NumberPadButton, Component, _buttonId)
};

// Marks the object that holds such keys.
class NumberPadGUI : public Component {
  VELTO_REFLECT(NumberPadGUI, Component)
};
