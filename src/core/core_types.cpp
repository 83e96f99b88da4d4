#include "core/core_types.h"

#include "platform/platform.h"

void RegisterCoreTypes() { RegisterPlatformTypes(); }
