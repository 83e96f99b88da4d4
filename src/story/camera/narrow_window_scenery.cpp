/*
 * Shows extra scenery while the castle camera's window is narrow, and hides it otherwise. Tick
 * first switches whole objects, then measures each piece on the screen and shows those that pass
 * IsClear. The pieces are gathered once, on the first frame that shows the scenery, so children
 * added to a holder later are not picked up.
 */
#include "story/camera/narrow_window_scenery.h"

#include <algorithm>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget_root.h"
#include "story/camera/camera_manager.h"
#include "story/camera/overlay_covers.h"

void NarrowWindowScenery::Tick() {
  if (!CameraManager::_pExists()) return;
  const CameraManager& manager = *CameraManager::_pInstance();
  const Handle<Camera>& camera = manager._castleCamera;
  // Scenery meant for the ring goes away as soon as the camera enters the phase's area.
  const bool isShown = camera && CameraFraming::IsNarrow(*camera) && !(_isSeenFromTheRing && manager.IsInPhaseArea());
  for (const Handle<SceneObject>& object : _objects) {
    if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
  }
  if (!isShown) return;
  FindPieces();
  for (const Piece& piece : _drawnPieces) {
    if (!piece.object) continue;
    // Hidden pieces are measured as well, which is how they can come back. FindPieces keeps no
    // piece without renderers, so there is a first one.
    Bounds bounds = piece.renderers.front()->WorldBounds();
    for (const Handle<Renderer>& renderer : piece.renderers) bounds.Include(renderer->WorldBounds());
    const bool isShown = IsClear(*camera, bounds, piece.mayBeCut);
    if (piece.object->IsActiveSelf() != isShown) piece.object->SetActive(isShown);
  }
}

void NarrowWindowScenery::FindPieces() {
  if (_hasFoundPieces) return;
  _hasFoundPieces = true;
  for (const auto& [holders, mayBeCut] : {std::pair(&_pieces, 0.0f), std::pair(&_halfPieces, 0.5f)}) {
    for (const Handle<SceneObject>& holder : *holders) {
      if (!holder) continue;
      for (SceneObject* piece : holder->Children()) {
        auto renderers = piece->GetComponentsInChildren<Renderer>(Include::INACTIVE_TOO);
        if (!renderers.empty()) _drawnPieces.push_back({*piece, std::move(renderers), mayBeCut});
      }
    }
  }
}

bool NarrowWindowScenery::IsClear(const Camera& camera, const Bounds& bounds, float mayBeCut) {
  // In shares of the picture, from its bottom left.
  Vector2 least{1}, most{0};
  const Vector3 low = bounds.Min(), high = bounds.Max();
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
    const Vector3 shown = camera.WorldToViewportPoint(point);
    // A corner behind the camera has no usable place in the picture, so the piece counts as not
    // clear.
    if (shown.z <= 0) return false;
    least = glm::min(least, Vector2(shown));
    most = glm::max(most, Vector2(shown));
  }
  // With 0.5 the middle of the piece must be in the picture: from -0.2 to 0.4 the cut is 0.3 and
  // 0.1 passes, but from -0.4 to 0.2 it comes to -0.1 and fails.
  const Vector2 cut = (most - least) * mayBeCut;
  if (glm::any(glm::lessThan(least + cut, Vector2(0))) || glm::any(glm::greaterThan(most - cut, Vector2(1))))
    return false;
  // The covers get the full extent, without the allowance for cutting.
  return OverlayCovers(Vector2(0.5f), Vector2(0.5f), 1.0f / WidgetRoot::ScreenSize()).IsClear(least, most);
}
