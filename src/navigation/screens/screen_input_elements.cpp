/*
 * Gathers the input elements below a screen's object and lets a caller disable them together.
 * Initialize rebuilds the list by type: buttons first, then drag objects, then scroll views.
 */
#include "navigation/screens/screen_input_elements.h"

#include "core/util/scene_extensions.h"
#include "navigation/screens/screen_button.h"
#include "navigation/screens/screen_generic_input_element.h"
#include "platform/base/log.h"
#include "platform/ui/drag_object.h"
#include "platform/ui/scroll_view.h"

ScreenInputElements::ScreenInputElements(const IScreen* screen) : _screen(screen) {
  if (!screen) Log::Error("[ScreenInputElements] screen is null");
  Initialize();
}

void ScreenInputElements::Initialize() {
  // Without a screen the list stays empty, and the other methods find nothing to act on.
  if (!_screen) return;
  _elements.clear();
  FindButtons();
  FindGenericInputElements<DragObject>();
  FindGenericInputElements<ScrollView>();
}

// Reaches the elements listed now; one that a later Initialize adds has not had the request.
// Withdraw it with the same context.
void ScreenInputElements::RequestDisableElements(bool wantDisabled, BooleanStateRequests::Source context) const {
  ForEachElement([&](ScreenInputElementBase& element) { element.RequestDisableInput(wantDisabled, context); });
}

void ScreenInputElements::FindButtons() {
  for (const Handle<Button>& button : _screen->_pSceneObject().GetComponentsInChildren<Button>(Include::INACTIVE_TOO)) {
    _elements.push_back(Extensions::EnsureComponent<ScreenButton>(*button));
  }
}

template <class CoreInput>
void ScreenInputElements::FindGenericInputElements() {
  for (const auto& input : _screen->_pSceneObject().GetComponentsInChildren<CoreInput>(Include::INACTIVE_TOO)) {
    // The callback ties a new element to the input it was made for.
    _elements.push_back(Extensions::EnsureComponent<ScreenGenericInputElement>(
        *input, [&](ScreenGenericInputElement& added) { added.SetCoreInputImpl(input); }));
  }
}
