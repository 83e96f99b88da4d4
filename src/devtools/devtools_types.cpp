#include "devtools/devtools_types.h"

#include "navigation/navigation_types.h"

void RegisterDevtoolsTypes() { RegisterNavigationTypes(); }
