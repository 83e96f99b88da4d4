#include "physics/physics_types.h"

#include "devtools/devtools_types.h"
#include "physics/collision/collision_profiler.h"
#include "platform/reflect/type_of.h"

void RegisterPhysicsTypes() {
  RegisterDevtoolsTypes();
  Types::Register<CollisionProfiler>();
}
