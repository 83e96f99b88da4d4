#include "online/tracking/tracking_types.h"

#include "online/tracking/tracking_facade.h"
#include "platform/reflect/type_of.h"

void RegisterTrackingTypes() { Types::Register<TrackingFacade>(); }
