/*
 * Makes the reflected components of the services known to Types in a single call.
 */
#include "core/services/services_types.h"

#include "core/services/exposed_objects.h"
#include "core/services/exposed_resources.h"
#include "core/services/velto_data_asset_reference.h"
#include "platform/reflect/type_of.h"

void RegisterServicesTypes() { Types::Register<ExposedObjects, ExposedResources, VeltoDataAssetReference>(); }
