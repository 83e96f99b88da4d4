/*
 * Makes the story's types known to the reflection system through one call. The presentation types
 * come first, then four types named here, and then the interactives, phases, princess, props and
 * screens, each through a function of its own. The resources named in between are plain strings
 * that the compiler does not check against the content.
 */
#include "story/story_types.h"

#include "platform/animation/animator.h"
#include "platform/content/resources.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/camera_transition.h"
#include "presentation/presentation_types.h"
#include "story/camera/camera_manager.h"
#include "story/camera/camera_orbital_ring.h"
#include "story/camera/narrow_window_scenery.h"
#include "story/interactives/interactive_types.h"
#include "story/phases/phase_types.h"
#include "story/princess/princess_types.h"
#include "story/props/prop_types.h"
#include "story/screens/screen_types.h"
#include "story/unlockables/stickerbook_manager.h"

void RegisterStoryTypes() {
  RegisterPresentationTypes();
  Types::Register<CameraManager, CameraOrbitalRing, NarrowWindowScenery, StickerbookManager>();
  // What the rooms show only in a narrow window, by NarrowWindowScenery.
  Resources::ReadOnFirstUse({"Upright", "UprightGlow"});
  RegisterInteractiveTypes();
  RegisterPhaseTypes();
  RegisterPrincessTypes();
  RegisterPropTypes();
  RegisterStoryScreenTypes();
}
