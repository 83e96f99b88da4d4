/*
 * Registers the platform's types first, then those of the core's own groups: startup, services,
 * signals, utilities and data.
 */
#include "core/core_types.h"

#include "core/data/data_types.h"
#include "core/services/services_types.h"
#include "core/signals/signals_types.h"
#include "core/startup/startup_types.h"
#include "core/util/util_types.h"
#include "platform/platform.h"

void RegisterCoreTypes() {
  RegisterPlatformTypes();
  RegisterStartupTypes();
  RegisterServicesTypes();
  RegisterSignalsTypes();
  RegisterUtilTypes();
  RegisterDataTypes();
}
