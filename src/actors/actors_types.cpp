/*
 * Registers the online types first, then those of AI and base building.
 */
#include "actors/actors_types.h"

#include "actors/ai/ai_types.h"
#include "actors/basebuilding/basebuilding_types.h"
#include "online/online_types.h"

void RegisterActorsTypes() {
  RegisterOnlineTypes();
  RegisterAiTypes();
  RegisterBaseBuildingTypes();
}
