#include "devtools/debugmenu/velto_debug_menu_two_info_columns.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"

void VeltoDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction leftTextFunction, TextFunction rightTextFunction,
                                                        bool addRefreshButton) {
  _secondColoum.function = std::move(rightTextFunction);
  VeltoDebugMenu::AddInfoTextFunction(std::move(leftTextFunction), addRefreshButton);
}

void VeltoDebugMenu_TwoInfoColumns::RefreshText() {
  _secondColoum.Refresh();
  VeltoDebugMenu::RefreshText();
}

void VeltoDebugMenu_TwoInfoColumns::DrawInfoText(const VeltoDebugMenuManager& manager) {
  if (!_info.text) return;
  Rect side = manager.InfoTextDisplayArea();
  side.width /= 2;
  _info.Draw(manager, side);
  side.x += side.width;
  _secondColoum.Draw(manager, side);
}
