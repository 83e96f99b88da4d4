/*
 * Makes the game services facade known to the reflection system.
 */
#include "online/gameservices/gameservices_types.h"

#include "online/gameservices/game_services_facade.h"
#include "platform/reflect/type_of.h"

void RegisterGameServicesTypes() { Types::Register<GameServicesFacade>(); }
