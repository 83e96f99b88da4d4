#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/debugmenu/velto_debug_menu_button.h"
#include "platform/text/format.h"

// One page of the debug menu: a title, a grid of buttons that begins with "...", and a scrolling text. Hold it by
// shared_ptr. A registered page lasts for the run and so outlives whoever made it: its functions should capture
// handles, not `this`.
//
//   const auto page = std::make_shared<VeltoDebugMenu>("DOORS");
//   page->AddButton("Open all", Weakly(this, &Doors::OpenAll));
//   VeltoDebugMenuManager::RegisterRootDebugMenu(page);
class VeltoDebugMenu {
 public:
  using TextFunction = std::function<std::string()>;

  static constexpr char NEW_LINE[] = "\n\r";

  explicit VeltoDebugMenu(std::string menuName);
  VeltoDebugMenu(const VeltoDebugMenu&) = delete;
  VeltoDebugMenu& operator=(const VeltoDebugMenu&) = delete;
  virtual ~VeltoDebugMenu() = default;

  const std::string& Name() const { return _debugMenuName; }

  // Ignores a button that is on the page already.
  void AddButton(std::shared_ptr<VeltoDebugMenuButton> button);
  // These two make a new button.
  void AddButton(std::string buttonText, std::function<void()> onPress);
  void AddButton(std::shared_ptr<VeltoDebugMenu> subPage);

  // The function is called when the page comes on top or is refreshed, not in every frame.
  void AddInfoTextFunction(TextFunction textFunction, bool addRefreshButton = true);

  virtual void OnShow() { RefreshText(); }
  virtual void OnHide() {}
  virtual void DrawPage(VeltoDebugMenuManager& manager);
  virtual void RefreshText();

 protected:
  // A line of the form "key: value".
  static std::string InfoLine(std::string_view key, const auto& value) {
    return Format("{}: {}{}", key, value, NEW_LINE);
  }

  virtual void DrawButtons(VeltoDebugMenuManager& manager);
  virtual void DrawInfoText(const VeltoDebugMenuManager& manager);
  // A text that scrolls within the area, and keeps clear of the scroll bar by the padding as well.
  static void DrawInfoColumn(const VeltoDebugMenuManager& manager, const Rect& area, Vector2& scroll,
                             std::string_view text);

  std::string _debugText;
  bool _hasTextDefined = false;

 private:
  std::string _debugMenuName;
  std::vector<std::shared_ptr<VeltoDebugMenuButton>> _debugMenuButtons;
  TextFunction _refreshTextAreaFunction;
  Vector2 scrollPosition;
};
