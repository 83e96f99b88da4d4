/*
 * Gives the rest of the program free functions in front of the current RenderDevice, which holds
 * the state. Requests for meshes and overlays are dropped while nothing is being drawn. Releasing
 * and reading go to the device's backend, which may be null, and then do nothing or return null.
 */
#include "platform/render/graphics.h"

#include "platform/base/log.h"
#include "platform/render/render_device.h"
#include "platform/storage/files.h"

namespace Graphics {

bool IsDrawing() { return RenderDevice::Current().IsDrawing(); }
void SetSkipsDrawing(bool skipsDrawing) { RenderDevice::Current().SetSkipsDrawing(skipsDrawing); }

// A request without a mesh or a material is dropped silently. The request is taken by value so
// that its shared pointers can be moved on.
void DrawMesh(MeshRequest request) {
  if (request.mesh && request.material && IsDrawing()) RenderDevice::Current().Request(std::move(request));
}

void DrawOverlay(const TriangleBatch& batch) {
  if (IsDrawing()) RenderDevice::Current().Overlay().AddScreenBatch(batch);
}

void ShowAlone(std::span<const TriangleBatch> batches, Color background) {
  RenderDevice::Current().ShowAlone(batches, background);
}

std::shared_ptr<Texture> Capture(Camera& camera) { return RenderDevice::Current().Capture(camera); }

void HoldBelow(float depth) { RenderDevice::Current().HoldBelow(depth); }
void ReleaseHold() { RenderDevice::Current().ReleaseHold(); }

void Release(const Texture& texture) {
  if (RenderBackend* backend = RenderDevice::Current().Backend()) backend->Release(texture);
}

std::shared_ptr<Texture> ReadScreen() {
  RenderBackend* backend = RenderDevice::Current().Backend();
  return backend ? backend->ReadPicture() : nullptr;
}

bool SaveScreen(const std::string& path) {
  // This reason stands when there is no picture, because the condition below then never gets to
  // Files::Write, which is handed the same string.
  std::string problem = "nothing is drawn in a headless run";
  const std::shared_ptr<Texture> screen = ReadScreen();
  if (screen && Files::Write(path, screen->EncodePng(), &problem)) return true;
  Log::Error(Format("Cannot save the picture as {}: {}", path, problem));
  return false;
}

Statistics LastFrame() { return RenderDevice::Current().LastFrame(); }

}  // namespace Graphics
