#include "presentation/input/input_listener.h"

#include "platform/gui/gui_layout.h"
#include "platform/text/format.h"

namespace {

constexpr std::string_view AXIS_NAMES[] = {
    "Horizontal", "Vertical",          "Fire1",    "Fire2",    "Fire3",    "Jump",     "Mouse X",
    "Mouse Y",    "Mouse ScrollWheel", "JoyAxis0", "JoyAxis1", "JoyAxis2", "JoyAxis3", "JoyAxis4",
    "JoyAxis5",   "JoyAxis6",          "JoyAxis7", "JoyAxis8", "JoyAxis9"};

}  // namespace

void InputListener::Tick() {
  _keysDown.clear();
  for (const Enumerator& member : Enums::Members<Key>()) {
    if (const Key key = static_cast<Key>(member.value); Input::IsKeyHeld(key)) _keysDown.push_back(key);
  }
}

void InputListener::OnGUI() {
  GuiLayout layout;
  const auto addLine = [&](const std::string& text) {
    layout.Label(text);
    layout.EndRow();
  };
  for (const std::string_view name : AXIS_NAMES) {
    if (const float value = Input::Axis(name); value != 0) addLine(Format("--> Axis [{}]: Value [{}]", name, value));
  }
  for (const Key key : _keysDown) addLine(Format("--> KeyCode [{}]", key));
}
