/*
 * Makes the content and internet check facades known to reflection.
 */
#include "online/content/content_types.h"

#include "online/content/dlc_facade.h"
#include "online/content/internet_check_facade.h"
#include "platform/reflect/type_of.h"

void RegisterContentTypes() { Types::Register<DLCFacade, InternetCheckFacade>(); }
