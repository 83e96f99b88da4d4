/*
 * Registers the eight princess components with the type registry in one call. The platform headers
 * supply full definitions of types that the components' headers may only forward declare, as
 * princess_in_bed.h does with Animator and ParticleSystem.
 */
#include "story/princess/princess_types.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/renderer.h"
#include "story/princess/dress.h"
#include "story/princess/dress_rack.h"
#include "story/princess/dress_rack_side.h"
#include "story/princess/interactive_drag_wig.h"
#include "story/princess/princess.h"
#include "story/princess/princess_in_bed.h"
#include "story/princess/princess_manager.h"
#include "story/princess/wig_cabinet.h"

void RegisterPrincessTypes() {
  Types::Register<Dress, DressRack, DressRackSide, InteractiveDragWig, Princess, PrincessInBed, PrincessManager,
                  WigCabinet>();
}
