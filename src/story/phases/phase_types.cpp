/*
 * Registers the manager, the triggers, the switch and the five phases with the type registry. A
 * class must be declared before a list can name it, so a new entry needs its header among the
 * includes.
 */
#include "story/phases/phase_types.h"

#include "platform/animation/animator.h"
#include "platform/reflect/type_of.h"
#include "story/phases/animated_phase_progress_trigger.h"
#include "story/phases/phase_1.h"
#include "story/phases/phase_2.h"
#include "story/phases/phase_3.h"
#include "story/phases/phase_4.h"
#include "story/phases/phase_5.h"
#include "story/phases/phase_camera_change_trigger.h"
#include "story/phases/phase_manager.h"
#include "story/phases/phase_switch.h"
#include "story/princess/dress_rack.h"
#include "story/princess/princess.h"
#include "story/princess/wig_cabinet.h"
#include "story/props/balloon_trigger.h"
#include "story/props/flower_trigger.h"
#include "story/props/frog.h"
#include "story/props/interactive_drag_carrot.h"
#include "story/props/interactive_horsebrush.h"
#include "story/props/interactive_present.h"

void RegisterPhaseTypes() {
  Types::Register<AnimatedPhaseProgressTrigger, PhaseCameraChangeTrigger, PhaseManager, PhaseProgressTrigger,
                  PhaseSwitch>();
  // WishingPhase is not listed: it leaves ShowThoughtBubble pure, so no object of it can be made.
  Types::Register<Phase_1, Phase_2, Phase_3, Phase_4, Phase_5>();
}
