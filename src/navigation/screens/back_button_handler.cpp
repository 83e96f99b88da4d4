/*
 * Looks for the escape key on each tick and, while it is not disabled, offers the press to the
 * back buttons of the active screens and then to the flow, with a warning if neither takes it.
 * Contexts disable the key through the static calls, which reach the handler through _singleton
 * and so decide the _isDisabled that Tick reads.
 */
#include "navigation/screens/back_button_handler.h"

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/screens/screen_button.h"
#include "navigation/screens/screen_facade.h"
#include "platform/base/log.h"
#include "platform/input/input.h"

void BackButtonHandler::DisableBackButton(BooleanStateRequests::Source context) {
  if (_singleton->_pExists()) _singleton->_pInstance()->RequestDisable(true, context);
}

void BackButtonHandler::EnableBackButton(BooleanStateRequests::Source context) {
  if (_singleton->_pExists()) _singleton->_pInstance()->RequestDisable(false, context);
}

void BackButtonHandler::RequestDisable(bool wantDisabled, BooleanStateRequests::Source context) {
  _disableRequests.RequestState(wantDisabled, context, 0, true);
}

bool BackButtonHandler::DefaultScreenHandler() {
  const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  if (!facade) return false;

  bool isAnyVisible = false;  // one that shows but takes no input swallows the key
  Handle<ScreenButton> found;
  // The search goes on until a usable button turns up, and isAnyVisible carries over from screen
  // to screen. If the one visible back button has its input disabled, nothing is pressed but the
  // answer is true, so the flow is not asked.
  facade->FindActiveScreen([&](ScreenBase& screen) {
    found = screen.FindButton([&](ScreenButton& button) {
      if (!button._pIsBackButton() || !button._pIsVisible()) return false;
      isAnyVisible = true;
      return button._pIsInputEnabled();
    });
    return static_cast<bool>(found);
  });
  // Pressed after the search has released its lock on the screen list, so that the search does not
  // hold back screens that the press adds or removes.
  if (found) found->SimulatePress();
  return isAnyVisible;
}

bool BackButtonHandler::DefaultFlowHandler() {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  return flow && flow->HandleBackButtonPress();
}

void BackButtonHandler::Tick() {
  if (Input::WasKeyPressed(Key::ESCAPE) && !_isDisabled) OnBackButtonPressed();
}

void BackButtonHandler::OnBackButtonPressedDefaultImpl() {
  if (DefaultScreenHandler() || DefaultFlowHandler()) return;
  Log::Warning("[BackButtonHandler] Back button press not handled", this);
}
