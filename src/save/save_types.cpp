#include "save/save_types.h"

#include "devtools/devtools_types.h"
#include "platform/reflect/type_of.h"
#include "save/groups/velto_save_data_facade.h"
#include "save/preferences/player_prefs_facade.h"

void RegisterSaveTypes() {
  RegisterDevtoolsTypes();
  Types::Register<PlayerPrefsFacade, VeltoSaveDataFacade>();
}
