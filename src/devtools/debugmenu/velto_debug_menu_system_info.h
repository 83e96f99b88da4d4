#pragma once

#include "devtools/debugmenu/velto_debug_menu_two_info_columns.h"

// The debug page that lists the facts about the machine. What the platform cannot find out shows as 0, and what it has
// no way of using as False.
class VeltoDebugMenu_SystemInfo : public VeltoDebugMenu_TwoInfoColumns {
 public:
  explicit VeltoDebugMenu_SystemInfo(std::string menuName);

 private:
  static std::string GetLeftDebugText();
  static std::string GetRightDebugText();
};
