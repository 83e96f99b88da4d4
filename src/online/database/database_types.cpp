#include "online/database/database_types.h"

#include "online/database/database_facade.h"
#include "online/database/local_database_request.h"
#include "platform/reflect/type_of.h"

void RegisterDatabaseTypes() { Types::Register<DatabaseFacade, DatabaseFacade_ZIMFAL, LocalDatabaseRequest>(); }
