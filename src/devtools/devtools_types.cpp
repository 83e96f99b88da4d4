/*
 * Puts the developer tools' types into the type registry. The one function runs the navigation
 * registration first, so a single call brings in both sets. A new tool type joins by being added
 * to the Register list, with its header included above.
 */
#include "devtools/devtools_types.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "devtools/drawing/arrow.h"
#include "devtools/drawing/debug_render_settings.h"
#include "devtools/monitors/fps_counter.h"
#include "devtools/monitors/fps_tester.h"
#include "devtools/monitors/frame_rate_monitor.h"
#include "devtools/overlays/build_info_viewer.h"
#include "devtools/overlays/debug_hierarchy_viewer.h"
#include "devtools/overlays/developer_overlays.h"
#include "devtools/overlays/gui_debug_manager.h"
#include "devtools/profiling/main_profiler.h"
#include "navigation/navigation_types.h"
#include "platform/reflect/type_of.h"

void RegisterDevtoolsTypes() {
  RegisterNavigationTypes();
  Types::Register<VeltoDebugMenuManager, Arrow, DebugRenderSettings, FPSCounter, FPSTester, FrameRateMonitor,
                  BuildInfoViewer, DebugHierarchyViewer, DeveloperOverlays, GUIDebugManager,
                  VeltoEngine::DebugProfilerBase, VeltoEngine::MainProfiler>();
}
