#include "save/save_types.h"

#include "devtools/devtools_types.h"
#include "platform/reflect/type_of.h"
#include "save/achievements/achievement_system.h"
#include "save/achievements/achievement_trigger.h"
#include "save/groups/velto_save_data_facade.h"
#include "save/preferences/player_prefs_facade.h"
#include "save/scramblers/basic_encryption.h"
#include "save/scramblers/scrambler_settings.h"
#include "save/scramblers/xor_encryption.h"
#include "save/slots/save_data_facade.h"

void RegisterSaveTypes() {
  RegisterDevtoolsTypes();
  Types::Register<PlayerPrefsFacade, VeltoSaveDataFacade>();
  PlayerPrefsFacade::NameMerges();
  Types::Register<ScramblerSettings, BasicEncryption, Encryption, XOREncryption, AESEncryption>();
  Types::Register<SaveDataFacade, PersistentBehaviour>();
  Types::Register<VeltoEngine::AchievementSystem, VeltoEngine::AchievementTriggerableBase,
                  VeltoEngine::AchievementTrigger>();
}
