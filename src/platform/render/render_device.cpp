#include "platform/render/render_device.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/environment.h"
#include "platform/render/gizmos.h"
#include "platform/render/immediate.h"
#include "platform/render/mesh.h"
#include "platform/render/skybox.h"

RenderDevice& RenderDevice::Current() { return *Engine::Current().FindDevice<RenderDevice>(); }

void RenderDevice::AfterInput() { Immediate::BeginFrame(); }

void RenderDevice::Draw() {
  const ScopeExit forgetFrame([this] {
    _requests.clear();
    _overlay.Begin(nullptr);
    Immediate::EndFrame();
  });
  if (Application::IsEditor()) Gizmos::RunPass();

  const bool isDrawing = IsDrawing();
  if (isDrawing) {
    _statistics = {};
    _backend->BeginPicture(Colors::BLACK);
  }
  SortCameras();
  for (const Handle<Camera>& camera : _cameras) {
    if (camera) Guarded(camera.Get(), [&] { camera->OnBeforeRender().Raise(); });
    if (camera && isDrawing) DrawCamera(*camera);
  }
  if (isDrawing) {
    Submit(_overlay, nullptr);
    _backend->FinishPicture();
    _statistics.textureBytes = _backend->TextureBytes();
  }
}

void RenderDevice::Present() {
  if (IsDrawing()) _backend->ShowPicture();
}

void RenderDevice::ShowAlone(std::span<const TriangleBatch> batches, Color background) {
  if (!IsDrawing()) return;
  _list.Begin(nullptr);
  for (const TriangleBatch& batch : batches) _list.AddScreenBatch(batch);
  _statistics = {};
  _backend->BeginPicture(background);
  Submit(_list, nullptr);
  _backend->FinishPicture();
  _statistics.textureBytes = _backend->TextureBytes();
  _backend->ShowPicture();
}

std::shared_ptr<Texture> RenderDevice::Capture(Camera& camera) {
  camera.OnBeforeRender().Raise();
  if (!_backend) return nullptr;
  const ScopeExit keepStatistics([this, statistics = _statistics] { _statistics = statistics; });
  _backend->BeginPicture(Colors::BLACK);
  DrawCamera(camera);
  _backend->FinishPicture();
  return _backend->CapturePicture();
}

// By insertion, which keeps equals in order and, unlike std::stable_sort, does not allocate.
void RenderDevice::SortCameras() {
  _cameras.clear();
  for (Camera* camera : Camera::Running()) {
    _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth(), {}, &Camera::Depth), camera);
  }
}

void RenderDevice::DrawCamera(Camera& camera) {
  _list.Begin(&camera);
  const LayerMask mask = camera.CullingMask();
  for (Drawable* drawable : Drawable::Running()) {
    if (mask.Contains(drawable->Owner().Layer())) Guarded(drawable, [&] { drawable->Draw(_list); });
  }
  GatherRequests(camera);
  if (mask.Contains(0)) GatherImmediateShapes();
  const std::shared_ptr<Material>& skybox = Environment::Current().skybox;
  const bool showsSky = camera.GetClearMode() == Camera::ClearMode::SKY && !camera.IsOrthographic();
  if (skybox && showsSky) DrawSkybox(_list, *skybox, _batch);
  Guarded(&camera, [&] { camera.OnDraw().Raise(_list); });
  Submit(_list, &camera);
}

void RenderDevice::GatherRequests(const Camera& camera) {
  for (const Graphics::MeshRequest& request : _requests) {
    if (request.camera.WasSet() && request.camera.Get() != &camera) continue;
    const Bounds bounds = request.mesh->LocalBounds().Transformed(request.toWorld);
    if (!camera.CullingMask().Contains(request.layer) || !_list.Sees(bounds)) continue;
    _list.AddMesh({*request.mesh, request.submesh, *request.material, request.toWorld, bounds, request.layer});
  }
}

void RenderDevice::GatherImmediateShapes() {
  _batch.texture.reset();
  _batch.blend = BlendMode::ALPHA;
  _batch.Clear();
  for (const Immediate::Triangle& triangle : Immediate::Triangles()) {
    const Pixel color = Pixel::From(triangle.color);
    _batch.AddTriangle({triangle.a, {}, color}, {triangle.b, {}, color}, {triangle.c, {}, color});
  }
  _list.AddBatch(_batch);

  _batch.Clear();
  for (const Immediate::Line& line : Immediate::Lines()) {
    for (const Vector3& end : {line.from, line.to}) {
      _batch.indices.push_back(static_cast<uint32_t>(_batch.vertices.size()));
      _batch.vertices.push_back({end, {}, Pixel::From(line.color)});
    }
  }
  _list.AddLines(_batch);
}

void RenderDevice::Submit(DrawList& list, const Camera* camera) {
  list.Finish();
  for (const DrawItem& item : list.Items()) {
    ++_statistics.drawCalls;
    if (!item.state.isLines) _statistics.triangles += static_cast<int>(item.indexCount / 3);
  }
  _backend->Draw(list, camera);
  list.Begin(nullptr);  // lets go of its textures
}
