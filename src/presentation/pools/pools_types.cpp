#include "presentation/pools/pools_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/pools/prefab_spawner_instance.h"

void RegisterPoolsTypes() { Types::Register<PrefabSpawnerInstance>(); }
