/*
 * Registers the devtools types and then the physics and vehicle types with the reflection system,
 * so that one call to RegisterPhysicsTypes covers them all.
 */
#include "physics/physics_types.h"

#include "devtools/devtools_types.h"
#include "physics/bodies/spring_attach.h"
#include "physics/collision/collision_profiler.h"
#include "physics/vehicle/car_specs.h"
#include "physics/vehicle/car_stats.h"
#include "physics/vehicle/car_wheels.h"
#include "platform/reflect/type_of.h"

void RegisterPhysicsTypes() {
  RegisterDevtoolsTypes();
  Types::Register<CollisionProfiler, VeltoPhysics::SpringAttach>();
  Types::Register<VeltoVehicle::CarSpecs, VeltoVehicle::CarStats, VeltoVehicle::CarWheels>();
}
