/*
 * Switches an element's input on and off as the prioritised requests decide. Their outcome arrives
 * in SetInputEnabled, which passes it to the core input component and then tells the listeners.
 */
#include "navigation/screens/screen_input_element_base.h"

#include <utility>

#include "navigation/screens/screen_object_transition_widget.h"

void ScreenInputElementBase::RequestInputEnabled(bool wantRequest, Source source, int priority, bool wantEnabled) {
  CheckInitialiseElement();
  _isInputEnabledRequests.RequestState(wantRequest, source, priority, wantEnabled);
}

// True only withdraws this element's own request, so input stays off while another source still
// disables it.
void ScreenInputElementBase::_pWantInputEnabledSelf(bool wantEnabled) {
  _wantInputEnabledSelf = wantEnabled;
  RequestDisableInput(!wantEnabled, this);
}

void ScreenInputElementBase::DebugForEachInputEnabledRequest(
    const std::function<void(Source, int, bool)>& action) const {
  _isInputEnabledRequests.ForEachStateRequest(action);
}

void ScreenInputElementBase::SetInputEnabled(bool wantEnabled) {
  // An unchanged state stops here, so listeners hear of real changes only.
  if (std::exchange(_isInputEnabled, wantEnabled) == wantEnabled) return;
  // Marking the widget as tweened in also halts a tween that is still running.
  if (wantEnabled && _isForceTweenedInOnInputEnabled && _transitionWidget &&
      !_transitionWidget->_pConsideredTweenedIn()) {
    _transitionWidget->SetStateConsideredTweenedIn(true);
  }
  SetInputEnabledImpl(wantEnabled);
  _onInputEnabledStateChanged.Raise();
}

void ScreenInputElementBase::OnInitialiseElement() {
  _transitionWidget = GetComponent<ScreenObjectTransitionWidget>();
  OnInitialiseInputElement();
}

void ScreenInputElementBase::SetInputEnabledImpl(bool wantEnabled) {
  if (const Handle<Component> impl = _pCoreInputImpl()) impl->SetEnabled(wantEnabled);
}
