/*
 * Fills the process-wide type registry and sets up the decoders and resources that loading relies
 * on, then, separately for each engine, adds the rendering, UI, collision and audio devices.
 */
#include "platform/platform.h"

#include "platform/animation/animation_types.h"
#include "platform/audio/audio.h"
#include "platform/collision/collision_types.h"
#include "platform/collision/collision_world.h"
#include "platform/content/text_resource.h"
#include "platform/engine/engine.h"
#include "platform/model/gltf_loader.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/render_types.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_types.h"

void RegisterPlatformTypes() {
  Types::Register<Asset, Component>();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAnimationTypes();
  RegisterCollisionTypes();
  // Registering a class adds its reflected bases too, so this brings in Drawable as well.
  Types::Register<ParticleSystem>();
  Resources::SetModelDecoder(DecodeGltfModel);
  TextResource::Register();
  RegisterAudioTypes();
}

void AddPlatformDevices(Engine& engine) {
  AddRenderDevices(engine);
  AddUiDevice(engine);
  engine.AddDevice(std::make_unique<CollisionWorld>());
  AddAudioOutput(engine);
}
