#include "physics/physics_types.h"

#include "devtools/devtools_types.h"

void RegisterPhysicsTypes() { RegisterDevtoolsTypes(); }
