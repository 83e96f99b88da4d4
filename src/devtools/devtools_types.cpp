#include "devtools/devtools_types.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "devtools/drawing/arrow.h"
#include "devtools/drawing/debug_render_settings.h"
#include "devtools/profiling/main_profiler.h"
#include "navigation/navigation_types.h"
#include "platform/reflect/type_of.h"

void RegisterDevtoolsTypes() {
  RegisterNavigationTypes();
  Types::Register<VeltoDebugMenuManager, Arrow, DebugRenderSettings, VeltoEngine::DebugProfilerBase,
                  VeltoEngine::MainProfiler>();
}
