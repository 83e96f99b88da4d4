/*
 * Connects the log to its on-screen view, and puts the hierarchy viewer's switch on a debug menu
 * page.
 */
#include "devtools/overlays/developer_overlays.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "devtools/overlays/debug_hierarchy_viewer.h"

void DeveloperOverlays::OnCreated() {
  // One count sizes the pool and divides the screen, so each record has a row.
  _logData.emplace(_numLines, _partMessageLength);
  _onScreenLog.emplace(_numLines);
  _logData->_pOnLineRemoved().Add(&*_onScreenLog, &OnScreenLog::OnLogLineRemoved);
  Log::OnEntry().Add(this, [this](const LogEntry& entry) { _logData->OnLog(entry.message, entry.trace, entry.level); });

  const auto page = std::make_shared<VeltoDebugMenu>("OVERLAYS");
  page->AddButton("Toggle Hierarchy", [] { DebugHierarchyViewer::SetEnabled(!DebugHierarchyViewer::IsEnabled()); });
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}
