#include "devtools/debugmenu/velto_debug_menu.h"

#include <algorithm>

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/gui/gui.h"

namespace {

void DrawBlankButtons(const VeltoDebugMenuManager& manager, int firstSlot) {
  const Color tint = Gui::Tint();
  Gui::SetEnabled(false);
  Gui::SetTint(tint.WithAlpha(0.5f));
  for (int slot = firstSlot; slot < manager.SlotCount(); ++slot) Gui::Button(manager.GetButtonPosition(slot));
  Gui::SetTint(tint);
  Gui::SetEnabled(true);
}

}  // namespace

VeltoDebugMenu::VeltoDebugMenu(std::string menuName) : _debugMenuName(std::move(menuName)) {
  AddButton("...", VeltoDebugMenuManager::GoBack);
}

void VeltoDebugMenu::AddButton(std::shared_ptr<VeltoDebugMenuButton> button) {
  if (button && std::ranges::count(_debugMenuButtons, button) == 0) _debugMenuButtons.push_back(std::move(button));
}

void VeltoDebugMenu::AddButton(std::string buttonText, std::function<void()> onPress) {
  AddButton(std::make_shared<VeltoDebugMenuButton>(std::move(buttonText), std::move(onPress)));
}

void VeltoDebugMenu::AddButton(std::shared_ptr<VeltoDebugMenu> subPage) {
  AddButton(std::make_shared<VeltoDebugMenuButton>(std::move(subPage)));
}

void VeltoDebugMenu::AddInfoTextFunction(TextFunction textFunction, bool addRefreshButton) {
  _refreshTextAreaFunction = std::move(textFunction);
  if (addRefreshButton) AddButton("Refresh Info", [this] { RefreshText(); });
}

void VeltoDebugMenu::DrawPage(VeltoDebugMenuManager& manager) {
  Gui::Label(manager.TitleArea(), _debugMenuName, manager.TitleTextStyle());
  DrawButtons(manager);
  DrawInfoText(manager);
}

void VeltoDebugMenu::RefreshText() {
  const TextFunction readText = _refreshTextAreaFunction;
  if (!readText) return;
  _debugText = readText();
  _hasTextDefined = true;
}

void VeltoDebugMenu::DrawButtons(VeltoDebugMenuManager& manager) {
  Gui::SetEnabled(true);
  // By index, since an action may add buttons.
  int slot = 0;
  for (; slot < std::ssize(_debugMenuButtons); ++slot) {
    _debugMenuButtons[slot]->DrawButton(manager, manager.GetButtonPosition(slot));
  }
  DrawBlankButtons(manager, slot);
}

void VeltoDebugMenu::DrawInfoText(const VeltoDebugMenuManager& manager) {
  if (!_hasTextDefined) return;
  DrawInfoColumn(manager, manager.InfoTextDisplayArea(), scrollPosition, _debugText);
}

void VeltoDebugMenu::DrawInfoColumn(const VeltoDebugMenuManager& manager, const Rect& area, Vector2& scroll,
                                    std::string_view text) {
  Gui::ScrollingText(area, scroll, text, manager.InfoTextStyle(), VeltoDebugMenuManager::TEXT_AREA_PADDING);
}
