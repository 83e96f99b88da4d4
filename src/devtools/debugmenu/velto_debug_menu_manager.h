#pragma once

#include <memory>
#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "devtools/debugmenu/velto_debug_menu.h"
#include "platform/gui/gui_style.h"

// Shows the debug menu, a stack of pages over the running game, once exactly three fingers have been held for three
// seconds. It opens only where a scene holds this component. Game code must not ask for _pInstance, which would make
// one, and a child's resting hand would then open it.
class VeltoDebugMenuManager : public VeltoMonoSingleton<VeltoDebugMenuManager> {
 public:
  static constexpr char DEBUG_MENU_VERSION[] = "1.0";
  static constexpr float HOLD_TIME_TO_SHOW_MENU = 3;
  static constexpr float TEXT_AREA_PADDING = 5;

  // Neither of these needs a manager or makes one. A page is listed once, and for the rest of the run.
  static void RegisterRootDebugMenu(std::shared_ptr<VeltoDebugMenu> menu);
  static void GoBack();

  void NavigateTo(std::shared_ptr<VeltoDebugMenu> menu);
  void NavigateBack();

  // The layout for the pages, in pixels and at the screen's present size.
  Rect TitleArea() const;
  Rect InfoTextDisplayArea() const;
  int SlotCount() const { return _buttonColoumns * _buttonRows; }
  // Slots past the last go on in rows below the grid.
  Rect GetButtonPosition(int slot) const;
  GuiStyle TitleTextStyle() const { return Scaled(_titleTextStyle); }
  GuiStyle InfoTextStyle() const { return Scaled(_infoTextStyle); }
  GuiStyle ButtonTextStyle() const { return Scaled(_buttonTextStyle); }

 protected:
  void Initialise() override;
  void Tick() override;
  void OnGUI() override;

 private:
  static int Scaled(float size);
  static GuiStyle Scaled(GuiStyle style);

  void OnShow();

  static inline RunLocal<std::vector<std::shared_ptr<VeltoDebugMenu>>> _rootMenus;

  Rect _titleArea, _infoDisplayArea, _buttonArea;  // fractions of the screen
  int _buttonColoumns = 6;
  int _buttonRows = 4;
  float _buttonSpacing = 5;
  // This and the font sizes are for a screen 768 pixels high.
  float _scrollBarWidth = 20;
  GuiStyle _titleTextStyle, _infoTextStyle, _buttonTextStyle;
  std::shared_ptr<GuiSkin> _debugMenuSkin;

  float _menuTimer = 0;
  std::vector<std::shared_ptr<VeltoDebugMenu>> _navigationStack;

  VELTO_REFLECT(VeltoDebugMenuManager, VeltoMonoSingleton, _titleArea, _infoDisplayArea, _buttonArea, _buttonColoumns,
                _buttonRows, _buttonSpacing, _scrollBarWidth, _titleTextStyle, _infoTextStyle, _buttonTextStyle,
                _debugMenuSkin)
};
