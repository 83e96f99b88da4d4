/*
 * Registers the config, JSON and text loading types with the reflection registry together.
 */
#include "core/data/data_types.h"

#include "core/data/config/config_files.h"
#include "core/data/json/json_loader.h"
#include "core/data/text_loader_behaviour.h"
#include "platform/reflect/type_of.h"

void RegisterDataTypes() { Types::Register<ConfigFiles, JsonLoader, TextLoaderBehaviour>(); }
