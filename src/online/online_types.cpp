#include "online/online_types.h"

#include "save/save_types.h"

void RegisterOnlineTypes() { RegisterSaveTypes(); }
