/*
 * Builds the label and value lines that the system page shows in its two columns. The constructor
 * hands both builders to the two-column base class, and each call of a builder reads
 * Host::Current() afresh and returns the whole text of its column. The rows on graphics ability
 * all follow from one test, whether the device's largest texture size is above 0.
 */
#include "devtools/debugmenu/velto_debug_menu_system_info.h"

#include "platform/host/host.h"

namespace {

// Every device that the renderer accepts can do all that OpenGL ES 3.0 promises.
bool HasGraphics() { return Host::Current().device.maxTextureSize > 0; }

}  // namespace

VeltoDebugMenu_SystemInfo::VeltoDebugMenu_SystemInfo(std::string menuName)
    : VeltoDebugMenu_TwoInfoColumns(std::move(menuName)) {
  // Both builders are static, so they hold no pointer to this page. The false asks for no refresh
  // button.
  AddInfoTextFunction(GetLeftDebugText, GetRightDebugText, false);
}

std::string VeltoDebugMenu_SystemInfo::GetLeftDebugText() {
  const DeviceFacts& device = Host::Current().device;
  std::string text;
  text += InfoLine("DeviceModel", device.model);
  text += InfoLine("DeviceName", device.name);
  text += InfoLine("DeviceType", "Desktop");
  text += InfoLine("MaxTextureSize", device.maxTextureSize);
  // A maxTextureSize of 4096 gives Full and one of 0 gives None, as OpenGL ES 3.0 supports
  // textures whose sides are not powers of two.
  text += InfoLine("NpotSupport", HasGraphics() ? "Full" : "None");
  text += InfoLine("OperatingSystem", device.operatingSystem);
  text += InfoLine("ProcessorCount", device.processorCount);
  text += InfoLine("ProcessorType", device.processorType);
  text += InfoLine("SystemLanguage", device.language);
  text += InfoLine("SystemMemorySize", device.memoryMegabytes);
  text += InfoLine("SupportedRenderTargetCount", device.renderTargetCount);
  text += InfoLine("Supports3DTextures", HasGraphics());
  text += InfoLine("SupportsAccelerometer", false);
  text += InfoLine("SupportsComputeShaders", false);
  text += InfoLine("SupportsGyroscope", false);
  return text;
}

std::string VeltoDebugMenu_SystemInfo::GetRightDebugText() {
  const DeviceFacts& device = Host::Current().device;
  std::string text;
  text += InfoLine("SupportsImageEffects", HasGraphics());
  text += InfoLine("SupportsLocationService", false);
  text += InfoLine("SupportsRenderTextures", HasGraphics());
  text += InfoLine("SupportsRenderToCubemap", HasGraphics());
  text += InfoLine("SupportsShadows", HasGraphics());
  text += InfoLine("SupportsSparseTextures", false);
  text += InfoLine("SupportsVibration", false);
  text += InfoLine("GraphicsDeviceID", 0);
  text += InfoLine("GraphicsDeviceName", device.graphicsDevice);
  text += InfoLine("GraphicsDeviceType", HasGraphics() ? "OpenGL ES 3" : "None");
  text += InfoLine("GraphicsDeviceVendor", device.graphicsVendor);
  text += InfoLine("GraphicsDeviceVendorID", 0);
  text += InfoLine("GraphicsDeviceVersion", device.graphicsVersion);
  text += InfoLine("GraphicsMemorySize", 0);
  text += InfoLine("GraphicsMultiThreaded", false);
  // Uses the same test as the GraphicsDeviceType row, so the two agree: 30 goes with OpenGL ES 3,
  // and 0 with None.
  text += InfoLine("GraphicsShaderLevel", HasGraphics() ? 30 : 0);
  return text;
}
