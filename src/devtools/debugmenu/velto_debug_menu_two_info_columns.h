#pragma once

#include "devtools/debugmenu/velto_debug_menu.h"

// A debug page with two texts side by side, each scrolling by itself. Without the left one it shows neither.
class VeltoDebugMenu_TwoInfoColumns : public VeltoDebugMenu {
 public:
  using VeltoDebugMenu::VeltoDebugMenu;

  void AddInfoTextFunction(TextFunction leftTextFunction, TextFunction rightTextFunction, bool addRefreshButton = true);

  void RefreshText() override;

 protected:
  void DrawInfoText(const VeltoDebugMenuManager& manager) override;

 private:
  TextFunction _secondColoumTextFunction;
  std::string _secondColumnDebugInfo;
  bool _hasDefinedSecondColoumn = false;
  Vector2 _leftScrollPosition;
  Vector2 _rightScrollPosition;
};
