/*
 * Presses a button from code by sending its object the message "OnClick", and passes the input
 * state on to the Button.
 */
#include "navigation/screens/screen_button.h"

#include "platform/base/log.h"
#include "platform/text/format.h"

std::string ScreenButton::_pLogTag() const { return Format("[ScreenButton:{}] ", Name()); }

void ScreenButton::SimulatePress() {
  // Looks up the Button if the object has not been awake yet. Whether input is enabled is not
  // checked here; that is up to the caller.
  CheckInitialiseElement();
  if (!_buttonImpl) return Log::Warning(_pLogTag() + "Can not simulate press because no button implementation", this);
  Owner().SendMessage("OnClick");
}

void ScreenButton::SetInputEnabledImpl(bool wantEnabled) {
  if (_buttonImpl) _buttonImpl->SetUsable(wantEnabled);
}
