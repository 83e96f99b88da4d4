#include "story/camera/narrow_window_scenery.h"

#include <algorithm>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget_root.h"
#include "story/camera/camera_manager.h"

void NarrowWindowScenery::Tick() {
  if (!CameraManager::_pExists()) return;
  const CameraManager& manager = *CameraManager::_pInstance();
  const Handle<Camera>& camera = manager._castleCamera;
  const bool isShown = camera && CameraFraming::IsNarrow(*camera) && !(_isSeenFromTheRing && manager.IsInPhaseArea());
  for (const Handle<SceneObject>& object : _objects) {
    if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
  }
  if (!isShown) return;
  FindPieces();
  for (const auto& [piece, renderers] : _drawnPieces) {
    if (!piece) continue;
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Handle<Renderer>& renderer : renderers) bounds.Include(renderer->WorldBounds());
    const bool isWhole = IsWhollyClear(*camera, bounds);
    if (piece->IsActiveSelf() != isWhole) piece->SetActive(isWhole);
  }
}

void NarrowWindowScenery::FindPieces() {
  if (_hasFoundPieces) return;
  _hasFoundPieces = true;
  for (const Handle<SceneObject>& pieces : _pieces) {
    if (!pieces) continue;
    for (SceneObject* piece : pieces->Children()) {
      auto renderers = piece->GetComponentsInChildren<Renderer>(Include::INACTIVE_TOO);
      if (!renderers.empty()) _drawnPieces.emplace_back(*piece, std::move(renderers));
    }
  }
}

bool NarrowWindowScenery::IsWhollyClear(const Camera& camera, const Bounds& bounds) {
  // In shares of the picture, from its bottom left.
  Vector2 least{1}, most{0};
  const Vector3 low = bounds.Min(), high = bounds.Max();
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
    const Vector3 shown = camera.WorldToViewportPoint(point);
    if (shown.z <= 0) return false;
    least = glm::min(least, Vector2(shown));
    most = glm::max(most, Vector2(shown));
  }
  if (least.x < 0 || least.y < 0 || most.x > 1 || most.y > 1) return false;
  const Vector2 units = WidgetRoot::ScreenSize();
  const auto isAcross = [&](float from, float to) { return least.x < to && most.x > from; };
  const float corner = CameraFraming::CORNER_UNITS / units.x, dots = CameraFraming::DOTS_UNITS / 2 / units.x;
  const bool isByButtons =
      most.y > 1 - CameraFraming::TOP_UNITS / units.y && (isAcross(0, corner) || isAcross(1 - corner, 1));
  const bool isByDots = least.y < CameraFraming::BOTTOM_UNITS / units.y && isAcross(0.5f - dots, 0.5f + dots);
  return !isByButtons && !isByDots;
}
