#include "story/story_types.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/camera_transition.h"
#include "presentation/presentation_types.h"
#include "story/camera/camera_manager.h"
#include "story/camera/camera_orbital_ring.h"
#include "story/interactives/interactive_drag_line.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/interactives/twinkle_manager.h"
#include "story/phases/animated_phase_progress_trigger.h"
#include "story/phases/phase_base.h"
#include "story/phases/phase_camera_change_trigger.h"
#include "story/phases/phase_manager.h"
#include "story/phases/phase_switch.h"
#include "story/princess/princess.h"
#include "story/screens/screen_types.h"
#include "story/unlockables/stickerbook_manager.h"

void RegisterStoryTypes() {
  RegisterPresentationTypes();
  Types::Register<CameraManager, CameraOrbitalRing, StickerbookManager>();
  Types::Register<InteractionTrigger, InteractiveDrag, InteractiveDragLine, InteractiveDragPlane, InteractiveObject,
                  InteractivityRaycastManager, TwinkleManager>();
  Types::Register<AnimatedPhaseProgressTrigger, PhaseCameraChangeTrigger, PhaseManager, PhaseProgressTrigger,
                  PhaseSwitch, Princess>();
  RegisterStoryScreenTypes();
}
