#pragma once

#include <string>

#include "navigation/screens/screen_input_element_base.h"
#include "platform/ui/button.h"

// The input element of the Button on its object. A screen adds one to each of its buttons that has none.
class ScreenButton : public ScreenInputElementBase {
 public:
  // The back key presses it.
  bool _pIsBackButton() const { return _isBackButton; }
  void _pIsBackButton(bool isBackButton) { _isBackButton = isBackButton; }
  Handle<Button> _pButtonImpl() const { return _buttonImpl; }
  Handle<Component> _pCoreInputImpl() const override { return _buttonImpl; }
  std::string _pLogTag() const;

  void SimulatePress();

 protected:
  void OnInitialiseInputElement() override { _buttonImpl = GetComponent<Button>(); }
  void SetInputEnabledImpl(bool wantEnabled) override;

 private:
  bool _isBackButton = false;

  Handle<Button> _buttonImpl;

  VELTO_REFLECT(ScreenButton, ScreenInputElementBase, _isBackButton)
};
