/*
 * Polls every known key each tick and lists the held ones on screen, along with any named axis
 * that is not at zero.
 */
#include "presentation/input/input_listener.h"

#include "platform/gui/gui_layout.h"
#include "platform/text/format.h"

void InputListener::OnCreated() {
  for (const Enumerator& member : Enums::Members<Key>()) allKeys.push_back(static_cast<Key>(member.value));
  Owner().KeepAcrossScenes();
}

void InputListener::Tick() {
  // Rebuilt from nothing each tick, so a released key drops out.
  keysDown.clear();
  for (const Key key : allKeys) {
    if (Input::IsKeyHeld(key)) keysDown.push_back(key);
  }
}

void InputListener::OnGUI() {
  GuiLayout layout;
  const auto addLine = [&](const std::string& text) {
    layout.Label(text);
    layout.EndRow();
  };
  // Axes are read while drawing, whereas the keys come from the last Tick.
  for (const std::string_view name : axisNames) {
    if (const float value = Input::Axis(name); value != 0) addLine(Format("--> Axis [{}]: Value [{}]", name, value));
  }
  for (const Key key : keysDown) addLine(Format("--> KeyCode [{}]", key));
}
