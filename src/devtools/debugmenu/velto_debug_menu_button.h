#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry/shapes.h"

class VeltoDebugMenu;
class VeltoDebugMenuManager;

// A button of the debug menu, which runs an action or opens another page. The pages that show it share it.
class VeltoDebugMenuButton {
 public:
  VeltoDebugMenuButton(std::string buttonText, std::function<void()> onPress);
  // Labelled with the page's name.
  explicit VeltoDebugMenuButton(std::shared_ptr<VeltoDebugMenu> navigateToOnPress);

  void DrawButton(VeltoDebugMenuManager& manager, const Rect& area) const;

 private:
  std::string _buttonText;
  std::function<void()> _onPress;
  std::shared_ptr<VeltoDebugMenu> _navigateToOnPress;
};
