#include "platform/platform.h"

#include "platform/audio/audio.h"
#include "platform/content/text_resource.h"
#include "platform/engine/engine.h"
#include "platform/reflect/type_of.h"
#include "platform/render/render_types.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_types.h"

void RegisterPlatformTypes() {
  Types::Register<Asset, Component>();
  RegisterRenderTypes();
  RegisterUiTypes();
  TextResource::Register();
  RegisterAudioTypes();
}

void AddPlatformDevices(Engine& engine) {
  AddRenderDevices(engine);
  AddUiDevice(engine);
  AddAudioOutput(engine);
}
