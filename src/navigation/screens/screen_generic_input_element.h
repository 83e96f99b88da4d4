#pragma once

#include "navigation/screens/screen_input_element_base.h"

// The input element of any one component. A screen adds one for each of its drag objects and scroll views.
class ScreenGenericInputElement : public ScreenInputElementBase {
 public:
  Handle<Component> _pCoreInputImpl() const override { return _coreInputImpl; }
  void SetCoreInputImpl(Handle<Component> impl) { _coreInputImpl = impl; }

 private:
  Handle<Component> _coreInputImpl;

  VELTO_REFLECT(ScreenGenericInputElement, ScreenInputElementBase, _coreInputImpl)
};
