/*
 * Makes the prop components known to the type registry in a single call, grouped roughly by
 * subject. Several prop headers only forward-declare the types that their reflected handles point
 * to, such as Camera, Light and Animator; the full definitions are included here alongside the
 * props themselves.
 */
#include "story/props/prop_types.h"

#include "platform/animation/animator.h"
#include "platform/collision/box_collider.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "story/interactives/change_colour_on_trigger.h"
#include "story/interactives/interactive_rotate.h"
#include "story/interactives/sfx_trigger.h"
#include "story/props/animate_on_enable.h"
#include "story/props/balloon_sway.h"
#include "story/props/balloon_trigger.h"
#include "story/props/fiddler.h"
#include "story/props/flower_controller.h"
#include "story/props/flower_trigger.h"
#include "story/props/frog.h"
#include "story/props/horse_controller.h"
#include "story/props/horse_interaction_trigger.h"
#include "story/props/interactive_drag_carrot.h"
#include "story/props/interactive_drag_fiddle.h"
#include "story/props/interactive_horsebrush.h"
#include "story/props/interactive_present.h"
#include "story/props/light_camera_layer_matcher.h"
#include "story/props/present_controller.h"
#include "story/props/present_mover.h"
#include "story/props/turn_table.h"
#include "story/props/walk_on_enable.h"

// A new prop component needs its header included above and its name in one of these lists. Which
// list it joins is a matter of grouping, as they are all passed to the same function.
void RegisterPropTypes() {
  Types::Register<InteractivePresent, PresentController, PresentMover>();
  Types::Register<HorseController, HorseInteractionTrigger, InteractiveDragCarrot, InteractiveHorsebrush>();
  Types::Register<BalloonSway, BalloonTrigger, FlowerController, FlowerTrigger>();
  Types::Register<Fiddler, Frog, InteractiveDragFiddle, TurnTable>();
  Types::Register<AnimateOnEnable, LightCameraLayerMatcher, WalkOnEnable>();
}
