#include "devtools/debugmenu/velto_debug_menu_button.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/gui/gui.h"

VeltoDebugMenuButton::VeltoDebugMenuButton(std::string buttonText, std::function<void()> onPress)
    : _buttonText(std::move(buttonText)), _onPress(std::move(onPress)) {}

VeltoDebugMenuButton::VeltoDebugMenuButton(std::shared_ptr<VeltoDebugMenu> navigateToOnPress)
    : _buttonText(navigateToOnPress ? navigateToOnPress->Name() : ""),
      _navigateToOnPress(std::move(navigateToOnPress)) {}

void VeltoDebugMenuButton::DrawButton(VeltoDebugMenuManager& manager, const Rect& area) const {
  Gui::Label(area, _buttonText, manager.ButtonTextStyle());
  if (!Gui::Button(area)) return;
  if (_onPress) {
    _onPress();
  } else if (_navigateToOnPress) {
    manager.NavigateTo(_navigateToOnPress);
  }
}
