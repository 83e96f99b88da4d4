#include "core/startup/startup_types.h"

#include "core/startup/initialisation_facade.h"
#include "core/startup/initialisation_object.h"
#include "platform/reflect/type_of.h"

void RegisterStartupTypes() { Types::Register<InitialisationFacade, InitialisationObject>(); }
