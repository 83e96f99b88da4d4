#include "devtools/debugmenu/velto_debug_menu_manager.h"

#include <algorithm>

#include "devtools/debugmenu/velto_debug_menu_build_info.h"
#include "devtools/debugmenu/velto_debug_menu_system_info.h"
#include "devtools/screen_fractions.h"
#include "platform/base/scope_exit.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace {

constexpr int FINGERS_TO_SHOW_MENU = 3;
constexpr float REFERENCE_HEIGHT = 768;
constexpr Color BACKDROP = Colors::BLACK.WithAlpha(0.75f);

bool IsGestureHeld() {
  return Input::TouchCount() == FINGERS_TO_SHOW_MENU || (Application::IsEditor() && Input::IsKeyHeld(Key::F12));
}

}  // namespace

void VeltoDebugMenuManager::RegisterRootDebugMenu(std::shared_ptr<VeltoDebugMenu> menu) {
  if (menu && std::ranges::count(*_rootMenus, menu) == 0) _rootMenus->push_back(std::move(menu));
}

void VeltoDebugMenuManager::GoBack() {
  if (_pExists()) _pInstance()->NavigateBack();
}

void VeltoDebugMenuManager::NavigateTo(std::shared_ptr<VeltoDebugMenu> menu) {
  _navigationStack.push_back(menu);
  menu->OnShow();
}

void VeltoDebugMenuManager::NavigateBack() {
  if (_navigationStack.empty()) return;
  _navigationStack.back()->OnHide();
  _navigationStack.pop_back();
  if (!_navigationStack.empty()) _navigationStack.back()->OnShow();
}

Rect VeltoDebugMenuManager::TitleArea() const { return DecimaltoScreenRect(_titleArea); }

Rect VeltoDebugMenuManager::InfoTextDisplayArea() const {
  return DecimaltoScreenRect(_infoDisplayArea).Grown(-TEXT_AREA_PADDING);
}

Rect VeltoDebugMenuManager::GetButtonPosition(int slot) const {
  const Rect area = DecimaltoScreenRect(_buttonArea);
  const int columns = std::max(_buttonColoumns, 1);
  const Vector2 grid(columns, std::max(_buttonRows, 1));
  const Vector2 size = (area.Size() - _buttonSpacing * (grid + 1.0f)) / grid;
  const Vector2 corner =
      area.Min() + _buttonSpacing + (size + _buttonSpacing) * Vector2(slot % columns, slot / columns);
  return {corner.x, corner.y, size.x, size.y};
}

void VeltoDebugMenuManager::Initialise() {
  if (!_debugMenuSkin) _debugMenuSkin = std::make_shared<GuiSkin>();
  RegisterRootDebugMenu(std::make_shared<VeltoDebugMenu_SystemInfo>("SYSTEM INFO"));
  RegisterRootDebugMenu(std::make_shared<VeltoDebugMenu_BuildInfo>("BUILD INFO"));
}

void VeltoDebugMenuManager::Tick() {
  _menuTimer = _navigationStack.empty() && IsGestureHeld() ? _menuTimer + Time::RealDelta() : 0;
  if (_menuTimer >= HOLD_TIME_TO_SHOW_MENU) OnShow();
}

void VeltoDebugMenuManager::OnGUI() {
  if (_navigationStack.empty()) return;
  Gui::Fill(Display::Area(), BACKDROP);

  Gui::SetSkin(_debugMenuSkin);
  const ScopeExit restoreSkin([] { Gui::SetSkin(nullptr); });
  Gui::Skin().scrollBarWidth = static_cast<float>(Scaled(_scrollBarWidth));
  for (const Rect& area : {_titleArea, _infoDisplayArea, _buttonArea}) Gui::Box(DecimaltoScreenRect(area));

  // Held here, since "..." pops the page in the middle of its drawing.
  const std::shared_ptr<VeltoDebugMenu> page = _navigationStack.back();
  page->DrawPage(*this);
}

int VeltoDebugMenuManager::Scaled(float size) { return Math::FloorToInt(Display::Size().y / REFERENCE_HEIGHT * size); }

GuiStyle VeltoDebugMenuManager::Scaled(GuiStyle style) {
  style.fontSize = Scaled(static_cast<float>(style.fontSize));
  return style;
}

void VeltoDebugMenuManager::OnShow() {
  const auto mainPage = std::make_shared<VeltoDebugMenu>("MAIN DEBUG MENU");
  mainPage->AddInfoTextFunction([] { return Format("VELTO DEBUG MENU v{}", DEBUG_MENU_VERSION); }, false);
  for (const auto& root : *_rootMenus) mainPage->AddButton(root);
  NavigateTo(mainPage);
}
