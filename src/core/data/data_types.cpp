#include "core/data/data_types.h"

#include "core/data/text_loader_behaviour.h"
#include "platform/reflect/type_of.h"

void RegisterDataTypes() { Types::Register<TextLoaderBehaviour>(); }
