#include "core/util/util_types.h"

#include "core/util/behaviour_enabler.h"
#include "core/util/on_gui_forwarder.h"
#include "core/util/operation_queue.h"
#include "core/util/poolable_object.h"
#include "core/util/timed_destroyer.h"
#include "core/util/update_forwarder.h"
#include "platform/reflect/type_of.h"

void RegisterUtilTypes() {
  Types::Register<BehaviourEnabler, OnGUIForwarder, OperationQueue, PoolableObject, TimedDestroyer, UpdateForwarder>();
}
