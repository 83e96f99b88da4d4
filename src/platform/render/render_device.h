#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/device.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/render_backend.h"
#include "platform/scene/layers.h"

// Takes the cameras in turn, gathers what each sees and hands that to the back end. Every engine owns one; in a
// headless run it has no back end and gathers nothing. Game code goes through Graphics.
class RenderDevice : public Device {
 public:
  explicit RenderDevice(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}
  static RenderDevice& Current();

  void AfterInput() override;
  void Draw() override;
  void Present() override;

  RenderBackend* Backend() const { return _backend.get(); }
  bool IsDrawing() const { return _backend && !_skipsDrawing; }
  void SetSkipsDrawing(bool skipsDrawing) { _skipsDrawing = skipsDrawing; }
  Graphics::Statistics LastFrame() const { return _statistics; }

  void Request(Graphics::MeshRequest request) { _requests.push_back(std::move(request)); }
  DrawList& Overlay() { return _overlay; }
  void ShowAlone(std::span<const TriangleBatch> batches, Color background);
  std::shared_ptr<Texture> Capture(Camera& camera);
  void HoldBelow(float depth) { _heldBelow = depth; }
  void ReleaseHold();

 private:
  void SortCameras();
  bool IsHeld(const Camera& camera) const;
  bool CanHold() const;
  bool IsHeldPictureCurrent() const;
  void KeepHeldPicture();
  void ReleaseHeldPicture();
  void DrawCamera(Camera& camera);
  void GatherRequests(const Camera& camera);
  void GatherImmediateShapes();
  void Submit(DrawList& list, const Camera* camera);

  std::unique_ptr<RenderBackend> _backend;
  std::vector<Handle<Camera>> _cameras;
  std::vector<Graphics::MeshRequest> _requests;
  DrawList _list;
  DrawList _overlay;
  TriangleBatch _batch;
  Graphics::Statistics _statistics;
  std::optional<float> _heldBelow;
  struct HeldCamera {
    Handle<Camera> camera;
    Matrix4 worldToClip;
    Rect area;
    LayerMask sees;
  };
  std::vector<HeldCamera> _heldCameras;  // as they drew the kept picture; empty while there is none
  bool _cannotKeep = false;
  bool _skipsDrawing = false;
};
