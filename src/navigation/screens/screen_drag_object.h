/*
 * Ties a DragObject to the input elements of a screen: initialisation looks it up on the same
 * object, and the base class reaches it through _pCoreInputImpl.
 */
#pragma once

#include "navigation/screens/screen_input_element_base.h"
#include "platform/ui/drag_object.h"

// The input element of the DragObject on its object.
class ScreenDragObject : public ScreenInputElementBase {
 public:
  Handle<Component> _pCoreInputImpl() const override { return _dragObjectImpl; }

 protected:
  void OnInitialiseInputElement() override { _dragObjectImpl = GetComponent<DragObject>(); }

 private:
  Handle<DragObject> _dragObjectImpl;

  VELTO_REFLECT(ScreenDragObject, ScreenInputElementBase)
};
