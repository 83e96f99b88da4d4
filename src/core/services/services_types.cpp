#include "core/services/services_types.h"

#include "core/services/velto_data_asset_reference.h"
#include "platform/reflect/type_of.h"

void RegisterServicesTypes() { Types::Register<VeltoDataAssetReference>(); }
