/*
 * Hands the interactive component types to the platform's type registry in one call, grouped as
 * basic objects and managers, drags, motions, and reactions to a trigger.
 */
#include "story/interactives/interactive_types.h"

#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "story/interactives/canned_motions.h"
#include "story/interactives/change_colour_on_trigger.h"
#include "story/interactives/disappear_on_trigger.h"
#include "story/interactives/interactive_anim.h"
#include "story/interactives/interactive_drag_line.h"
#include "story/interactives/interactive_rotate.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/interactives/sfx_trigger.h"
#include "story/interactives/switch_object_on_trigger.h"
#include "story/interactives/twinkle_manager.h"

// InteractiveSpringDrag is not listed; it is abstract, so no object of just that type can be made.
// A new type needs its header above as well as its name in a list.
void RegisterInteractiveTypes() {
  Types::Register<InteractionTrigger, InteractiveObject, InteractivityRaycastManager, TwinkleManager>();
  Types::Register<InteractiveDrag, InteractiveDragLine, InteractiveDragPlane>();
  Types::Register<InteractiveAnim, InteractiveAscend, InteractiveJump, InteractiveMove, InteractiveRattle,
                  InteractiveRotate, InteractiveSlide>();
  Types::Register<ChangeColourOnTrigger, DisappearOnTrigger, SFXTrigger, SwitchObjectOnTrigger>();
}
