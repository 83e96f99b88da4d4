#include "devtools/debugmenu/velto_debug_menu_build_info.h"

#include "core/startup/quarn_build_info.h"

VeltoDebugMenu_BuildInfo::VeltoDebugMenu_BuildInfo(std::string menuName) : VeltoDebugMenu(std::move(menuName)) {
  AddInfoTextFunction(GetDebugText, false);
}

std::string VeltoDebugMenu_BuildInfo::GetDebugText() {
  using namespace QuarnBuildInfo;
  std::string text;
  text += InfoLine("AppName", _pAppName());
  text += InfoLine("BambooVersion", _pBambooVersion());
  text += InfoLine("BuildDate", _pBuildDate());
  text += InfoLine("BuildId", _pBuildId());
  text += InfoLine("BundleId", _pBundleId());
  text += InfoLine("BundleVersion", _pBundleVersion());
  text += InfoLine("Certificate", _pCertificate());
  text += InfoLine("Defines", _pDefines());
  text += InfoLine("DeviceCapabilities", _pDeviceCapabilities());
  text += InfoLine("OsVersion", _pOsVersion());
  text += InfoLine("Platform", _pPlatform());
  text += InfoLine("ProjectCode", _pProjectCode());
  text += InfoLine("SplitApk", _pSplitApk());
  text += InfoLine("Title", _pTitle());
  text += InfoLine("Version", _pVersion());
  return text;
}
