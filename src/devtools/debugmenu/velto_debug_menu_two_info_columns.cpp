/*
 * Adds a right-hand text to the base page, which keeps and reads the left-hand one itself. A
 * refresh reads the right text before the base reads the left, and drawing then uses the stored
 * strings.
 */
#include "devtools/debugmenu/velto_debug_menu_two_info_columns.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"

void VeltoDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction leftTextFunction, TextFunction rightTextFunction,
                                                        bool addRefreshButton) {
  _secondColoumTextFunction = std::move(rightTextFunction);
  VeltoDebugMenu::AddInfoTextFunction(std::move(leftTextFunction), addRefreshButton);
}

void VeltoDebugMenu_TwoInfoColumns::RefreshText() {
  // The reader runs through a copy, so it may replace the stored function while it runs.
  if (const TextFunction readText = _secondColoumTextFunction) {
    _secondColumnDebugInfo = readText();
    _hasDefinedSecondColoumn = true;
  }
  VeltoDebugMenu::RefreshText();
}

void VeltoDebugMenu_TwoInfoColumns::DrawInfoText(const VeltoDebugMenuManager& manager) {
  if (!_hasTextDefined) return;
  Rect side = manager.InfoTextDisplayArea();
  side.width /= 2;
  DrawInfoColumn(manager, side, _leftScrollPosition, _debugText);
  if (!_hasDefinedSecondColoumn) return;
  // An area 200 wide at x 10 gives columns from 10 to 110 and from 110 to 210.
  side.x += side.width;
  DrawInfoColumn(manager, side, _rightScrollPosition, _secondColumnDebugInfo);
}
