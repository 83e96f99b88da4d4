/*
 * Registers the actor types, path node groups and squads with the reflection system in one call.
 */
#include "actors/ai/ai_types.h"

#include "actors/ai/actor_child.h"
#include "actors/ai/actor_dummy_target.h"
#include "actors/ai/paths/path_node_group.h"
#include "actors/ai/squads/squad_base.h"
#include "platform/reflect/type_of.h"

void RegisterAiTypes() { Types::Register<ActorBase, ActorChild, ActorDummyTarget, PathNodeGroup, SquadBase>(); }
