/*
 * Turns the running cameras and drawables into draw lists and hands them to the backend once a
 * frame. Draw sorts the cameras by depth, draws each through DrawCamera and Submit, and puts the
 * overlay on top; Present then shows the result. While the game is paused, the picture of the
 * cameras below a given depth can be kept and reused, so that only those above are drawn again.
 * `_list` and `_batch` are scratch space shared by these steps, so each step has to begin or clear
 * them before it fills them.
 */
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
#include "platform/time/time.h"

RenderDevice& RenderDevice::Current() { return *Engine::Current().FindDevice<RenderDevice>(); }

void RenderDevice::AfterInput() { Immediate::BeginFrame(); }

void RenderDevice::Draw() {
  // Runs however Draw ends, also when nothing is drawn, since requests would otherwise pile up
  // from frame to frame.
  const ScopeExit forgetFrame([this] {
    _requests.clear();
    _overlay.Begin(nullptr);
    Immediate::EndFrame();
  });
  if (Application::IsEditor()) Gizmos::RunPass();

  const bool isDrawing = IsDrawing();
  // CanHold and IsHeldPictureCurrent walk the cameras in this order, so sorting comes first.
  SortCameras();
  const bool canHold = CanHold();
  if (!canHold) ReleaseHeldPicture();
  const bool holds = isDrawing && canHold;
  bool isRestored = false;
  if (isDrawing) {
    _statistics = {};
    isRestored = _backend->BeginPicture(Colors::BLACK, holds && IsHeldPictureCurrent());
  }
  bool isKept = !holds || isRestored;  // the held cameras' picture, which is kept before any other camera draws
  for (const Handle<Camera>& camera : _cameras) {
    // Raised even when nothing is drawn. A handler may destroy the camera, so it is tested again
    // afterwards.
    if (camera) Guarded(camera.Get(), [&] { camera->OnBeforeRender().Raise(); });
    if (!camera || !isDrawing) continue;
    const bool isHeld = holds && IsHeld(*camera);
    if (isHeld && isRestored) continue;
    // Keeps the picture just once, at the first camera that is not held. With cameras at depths 0,
    // 1 and 5 held below 5, the first frame draws 0 and 1, keeps them and draws 5; later frames
    // restore the picture and draw only 5.
    if (!isHeld && !std::exchange(isKept, true)) KeepHeldPicture();
    DrawCamera(*camera);
  }
  // Every camera was held, so none in the loop set this off. It must come before the overlay,
  // which would otherwise be kept too.
  if (!isKept) KeepHeldPicture();
  if (isDrawing) {
    Submit(_overlay, nullptr);
    _backend->FinishPicture();
    // Read after finishing, as that is when released textures are freed.
    _statistics.textureBytes = _backend->TextureBytes();
  }
}

void RenderDevice::Present() {
  if (IsDrawing()) _backend->ShowPicture();
}

// Uses neither cameras nor overlay, and shows the picture itself without waiting for Present.
void RenderDevice::ShowAlone(std::span<const TriangleBatch> batches, Color background) {
  if (!IsDrawing()) return;
  _list.Begin(nullptr);
  for (const TriangleBatch& batch : batches) _list.AddScreenBatch(batch);
  _statistics = {};
  _backend->BeginPicture(background, false);
  Submit(_list, nullptr);
  _backend->FinishPicture();
  _statistics.textureBytes = _backend->TextureBytes();
  _backend->ShowPicture();
}

std::shared_ptr<Texture> RenderDevice::Capture(Camera& camera) {
  camera.OnBeforeRender().Raise();
  if (!_backend) return nullptr;
  // Submit counts into the same statistics, which should go on describing the frame and not the
  // capture.
  const ScopeExit keepStatistics([this, statistics = _statistics] { _statistics = statistics; });
  _backend->BeginPicture(Colors::BLACK, false);
  DrawCamera(camera);
  _backend->FinishPicture();
  return _backend->CapturePicture();
}

void RenderDevice::ReleaseHold() {
  _heldBelow.reset();
  // Lets the next hold try again on a device that failed to keep a picture.
  _cannotKeep = false;
  ReleaseHeldPicture();
}

void RenderDevice::ReleaseHeldPicture() {
  // An empty list means that no picture is kept, so Draw can call this each frame at no cost.
  if (_heldCameras.empty()) return;
  _heldCameras.clear();
  _backend->ForgetKeptPicture();
}

// A camera exactly at the limit is not held.
bool RenderDevice::IsHeld(const Camera& camera) const { return _heldBelow && camera.Depth() < *_heldBelow; }

// Only a paused game stands still. The first camera over the held ones must clear the depth, which is not kept.
bool RenderDevice::CanHold() const {
  if (!_heldBelow || _cannotKeep || Time::Scale() > 0) return false;
  bool isAnyHeld = false;
  for (const Handle<Camera>& camera : _cameras) {  // by depth, so the held ones first
    if (camera && IsHeld(*camera)) isAnyHeld = true;
    // The first camera that is not held settles it: there must be a held one below it.
    if (camera && !IsHeld(*camera)) return isAnyHeld && camera->GetClearMode() != Camera::ClearMode::NOTHING;
  }
  return isAnyHeld;
}

// The same cameras in the same order, looking the same way at the same layers.
bool RenderDevice::IsHeldPictureCurrent() const {
  auto held = _heldCameras.begin();
  for (const Handle<Camera>& camera : _cameras) {
    if (!camera || !IsHeld(*camera)) continue;
    if (held == _heldCameras.end() || held->camera.Get() != camera.Get()) return false;
    if (held->worldToClip != camera->WorldToClip() || held->area != camera->PixelRect()) return false;
    if (held->sees != camera->CullingMask()) return false;
    ++held;
  }
  // Cameras left over in the record have since gone or are no longer held, so the picture is out
  // of date.
  return !_heldCameras.empty() && held == _heldCameras.end();
}

// If keeping fails, the record stays empty and CanHold refuses until ReleaseHold, which spares an
// attempt every frame.
void RenderDevice::KeepHeldPicture() {
  _heldCameras.clear();
  _cannotKeep = !_backend->KeepPicture();
  if (_cannotKeep) return;
  for (const Handle<Camera>& camera : _cameras) {
    if (!camera || !IsHeld(*camera)) continue;
    _heldCameras.push_back({camera, camera->WorldToClip(), camera->PixelRect(), camera->CullingMask()});
  }
}

// By insertion, which keeps equals in order and, unlike std::stable_sort, does not allocate.
void RenderDevice::SortCameras() {
  _cameras.clear();
  for (Camera* camera : Camera::Running()) {
    // Goes in after those of equal depth: depths 1, 0, 1 become 0, 1, 1, with the two at 1 in
    // running order.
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
  // Immediate shapes carry no layer of their own and count as layer 0.
  if (mask.Contains(0)) GatherImmediateShapes();
  const std::shared_ptr<Material>& skybox = Environment::Current().skybox;
  const bool showsSky = camera.GetClearMode() == Camera::ClearMode::SKY && !camera.IsOrthographic();
  if (skybox && showsSky) DrawSkybox(_list, *skybox, _batch);
  Guarded(&camera, [&] { camera.OnDraw().Raise(_list); });
  Submit(_list, &camera);
}

void RenderDevice::GatherRequests(const Camera& camera) {
  for (const Graphics::MeshRequest& request : _requests) {
    // A request that names a camera is for that one alone; one that names none goes to each
    // camera.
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
      // The index is taken before its vertex is added, so the first line gets 0 and 1, the second
      // 2 and 3.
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
    // Lines count as draw calls but not as triangles; 12 indices otherwise make 4.
    if (!item.state.isLines) _statistics.triangles += static_cast<int>(item.indexCount / 3);
  }
  _backend->Draw(list, camera);
  list.Begin(nullptr);  // lets go of its textures
}
