/*
 * Registers the story, physics, actor and test-rig types, each group through its own function.
 */
#include "app/app_types.h"

#include "actors/actors_types.h"
#include "devtools/testrigs/testrigs_types.h"
#include "physics/physics_types.h"
#include "story/story_types.h"

void RegisterAppTypes() {
  RegisterStoryTypes();
  RegisterPhysicsTypes();
  RegisterActorsTypes();
  RegisterTestrigsTypes();
}
