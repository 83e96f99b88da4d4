/*
 * Makes the preview tool's three component classes known to the reflection system together.
 */
#include "online/preview/preview_types.h"

#include "online/preview/dlc_cms_debugger.h"
#include "online/preview/dlc_cms_previewer.h"
#include "online/preview/object_viewer.h"
#include "platform/reflect/type_of.h"

void RegisterPreviewTypes() { Types::Register<DLCCMSDebugger, DLCCMSPreviewer, ObjectViewer>(); }
