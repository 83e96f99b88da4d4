/*
 * Registers the component types of the pools with the reflection system in one call.
 */
#include "presentation/pools/pools_types.h"

#include "math/polygons/point_list.h"
#include "math/polygons/poly_area.h"
#include "platform/reflect/type_of.h"
#include "presentation/pools/basic_prefab_instantiator.h"
#include "presentation/pools/object_spawn_facade.h"
#include "presentation/pools/object_spawn_points.h"
#include "presentation/pools/object_spawner.h"
#include "presentation/pools/prefab_loader.h"
#include "presentation/pools/prefab_pool.h"
#include "presentation/pools/prefab_pool_manager.h"
#include "presentation/pools/prefab_pool_manager_instantiator.h"
#include "presentation/pools/prefab_spawner_instance.h"
#include "presentation/pools/prepopulated_object_pool.h"
#include "presentation/pools/template_name_pool.h"

// A new pool component needs its header included above and its name in this list. PrefabPoolBase
// is left out: its SetUp is pure virtual, so it cannot be created by itself.
void RegisterPoolsTypes() {
  Types::Register<PrefabSpawnerInstance, PrefabPool, PrefabPoolManager, PrefabPoolManagerInstantiator,
                  PrepopulatedObjectPool, TemplateNamePool, PrefabLoader, VeltoEngine::BasicPrefabInstantiator,
                  VeltoEngine::ObjectSpawner, VeltoEngine::ObjectSpawnPoints, VeltoEngine::ObjectSpawnFacade>();
}
