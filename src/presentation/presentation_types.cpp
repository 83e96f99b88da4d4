#include "presentation/presentation_types.h"

#include "online/online_types.h"

void RegisterPresentationTypes() { RegisterOnlineTypes(); }
