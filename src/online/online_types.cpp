#include "online/online_types.h"

#include "online/time/time_types.h"
#include "save/save_types.h"

void RegisterOnlineTypes() {
  RegisterSaveTypes();
  RegisterTimeTypes();
}
