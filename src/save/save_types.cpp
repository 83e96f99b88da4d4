#include "save/save_types.h"

#include "devtools/devtools_types.h"

void RegisterSaveTypes() { RegisterDevtoolsTypes(); }
