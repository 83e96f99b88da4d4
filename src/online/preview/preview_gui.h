#pragma once

#include <memory>

#include "platform/engine/application.h"
#include "platform/gui/gui.h"

// What the previewer's drawing and the viewer's have in common.
namespace PreviewGui {

inline std::shared_ptr<GuiSkin> NewSkin() {
  auto skin = std::make_shared<GuiSkin>();
  skin->label.alignment = Alignment::CENTER;
  return skin;
}

// From shares of the screen.
inline Rect Area(float x, float y, float width, float height) {
  const Vector2 screen = Display::Size();
  return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

inline void ShowStatus(std::string_view text) { Gui::Label(Area(0, 0.45f, 1, 0.1f), text); }

inline void ShowError(const std::string& message) {
  if (!message.empty()) ShowStatus("ERROR: " + message);
}

}  // namespace PreviewGui
