#pragma once

#include <functional>

#include "navigation/screens/screen_element_base.h"

class ScreenObjectTransitionWidget;

// A screen element that takes input, for as long as a second set of prioritised requests allows it.
class ScreenInputElementBase : public ScreenElementBase {
 public:
  // Adds the request or withdraws it.
  void RequestInputEnabled(bool wantRequest, Source source, int priority, bool wantEnabled);
  void RequestDisableInput(bool wantDisable, Source context) { RequestInputEnabled(wantDisable, context, 0, false); }
  // Outranks every RequestDisableInput.
  void DemandEnableInput(bool wantDemand, Source context) { RequestInputEnabled(wantDemand, context, 1, true); }
  bool _pWantInputEnabledSelf() const { return _wantInputEnabledSelf; }
  void _pWantInputEnabledSelf(bool wantEnabled);
  void DebugForEachInputEnabledRequest(const std::function<void(Source, int priority, bool state)>& action) const;

  bool IsInputEnabled() const { return _isInputEnabled; }
  bool _pIsInputEnabled() const { return _isInputEnabled; }
  // Bypasses the requests, until they next change.
  void SetInputEnabled(bool wantEnabled);
  Event<>& _pOnInputEnabledStateChanged() { return _onInputEnabledStateChanged; }

  bool _pIsForceTweenedInOnInputEnabled() const { return _isForceTweenedInOnInputEnabled; }
  void _pIsForceTweenedInOnInputEnabled(bool isForced) { _isForceTweenedInOnInputEnabled = isForced; }

  // The component that actually takes the input, if any.
  virtual Handle<Component> _pCoreInputImpl() const = 0;

 protected:
  void OnInitialiseElement() override;
  virtual void OnInitialiseInputElement() {}
  // Enables or disables that component.
  virtual void SetInputEnabledImpl(bool wantEnabled);

 private:
  bool _isForceTweenedInOnInputEnabled = false;

  Handle<ScreenObjectTransitionWidget> _transitionWidget;
  bool _wantInputEnabledSelf = true;
  bool _isInputEnabled = true;
  Event<> _onInputEnabledStateChanged;
  BooleanStateRequests _isInputEnabledRequests{[this](bool state) { SetInputEnabled(state); },
                                               [this] { return _isInputEnabled; }, true};

  VELTO_REFLECT(ScreenInputElementBase, ScreenElementBase, _isForceTweenedInOnInputEnabled)
};
