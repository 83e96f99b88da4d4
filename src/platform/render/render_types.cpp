#include "platform/render/render_types.h"

#include "platform/content/resources.h"
#include "platform/engine/engine.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera_transition.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_device.h"

void RegisterRenderTypes() {
  Types::Register<Texture, Mesh, Material, LightProbes>();
  Types::Register<Drawable, Renderer, MeshRenderer, Camera, CameraTransition, Light, LightProbeGroup,
                  SceneEnvironment>();
  Resources::AddAssetFormat(typeid(Texture), {"pictures", {".png", ".jpg"}, Texture::Decode});
}

void AddRenderDevices(Engine& engine) { engine.AddDevice(std::make_unique<RenderDevice>(nullptr)); }
