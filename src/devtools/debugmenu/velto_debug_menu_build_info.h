#pragma once

#include "devtools/debugmenu/velto_debug_menu.h"

// The debug page that lists the facts about this build.
class VeltoDebugMenu_BuildInfo : public VeltoDebugMenu {
 public:
  explicit VeltoDebugMenu_BuildInfo(std::string menuName);

 private:
  static std::string GetDebugText();
};
