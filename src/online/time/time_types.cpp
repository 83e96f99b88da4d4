/*
 * Makes TimeManager known to the reflection system's type registry.
 */
#include "online/time/time_types.h"

#include "online/time/time_manager.h"
#include "platform/reflect/type_of.h"

void RegisterTimeTypes() { Types::Register<TimeManager>(); }
