/*
 * Registers the four effect components with the type registry in one call; a further component
 * needs its own entry in that list.
 */
#include "presentation/effects/effects_types.h"

#include "platform/reflect/type_of.h"
#include "platform/render/renderer.h"
#include "presentation/effects/blink_death_effect.h"
#include "presentation/effects/particle_system_controller.h"
#include "presentation/effects/particles_facade.h"
#include "presentation/effects/texture_scroller.h"

void RegisterEffectsTypes() {
  Types::Register<BlinkDeathEffect, ParticlesFacade, ParticleSystemController, TextureScroller>();
}
