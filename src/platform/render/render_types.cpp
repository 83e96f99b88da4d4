/*
 * Registers the rendering classes with the type system and gives an engine its drawing devices.
 */
#include "platform/render/render_types.h"

#include "platform/content/resources.h"
#include "platform/engine/engine.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera_transition.h"
#include "platform/render/environment.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_device.h"
#include "platform/window/window.h"

void RegisterRenderTypes() {
  Types::Register<Texture, Mesh, Material, LightProbes>();
  Types::Register<Drawable, Renderer, MeshRenderer, Camera, CameraTransition, Light, LightProbeGroup,
                  SceneEnvironment>();
  // From here on, files ending in .png or .jpg are turned into textures by Texture::Decode.
  Resources::AddAssetFormat(typeid(Texture), {"pictures", {".png", ".jpg"}, Texture::Decode});
}

void AddRenderDevices(Engine& engine) {
  std::unique_ptr<RenderBackend> backend;
  if (engine.Options().video != EngineOptions::Video::NONE) {
    // The window has to be added first, because the back end is built from what AddDevice returns
    // for it.
    backend = std::make_unique<GlBackend>(engine.AddDevice(std::make_unique<Window>(engine)));
  }
  engine.AddDevice(std::make_unique<RenderDevice>(std::move(backend)));
}
