/*
 * Passes pointer events on to the named handlers while the button is usable, and tracks how far it
 * is pressed down.
 */
#include "platform/ui/button.h"

#include "platform/time/time.h"
#include "platform/ui/ui.h"

void Button::OnHover(bool isOver) {
  if (isOver && _isUsable) UI::CallHandler(*this, _onHover);
}

void Button::OnPress(bool isDown) {
  _isPressed = isDown;
  if (IsPressed()) UI::CallHandler(*this, _onPress);
}

void Button::OnClick() {
  if (!_isUsable || !IsEnabled()) return;
  UI::CallHandler(*this, _onClick);
  _clicked.Raise();
}

void Button::OnDisabled() {
  _isPressed = false;
  _dip = 0;
}

// The negative time makes the dip fall after release: a frame of 0.016 s adds 0.32 while pressed
// and takes off about 0.11 afterwards.
void Button::Animate() { _dip = Math::Clamp01(_dip + Time::RealDelta() / (IsPressed() ? DIP_TIME : -RISE_TIME)); }
