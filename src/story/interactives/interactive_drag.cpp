#include "story/interactives/interactive_drag.h"

#include <algorithm>

#include "story/interactives/interactivity_raycast_manager.h"

bool InteractiveDrag::_pIsDraggingAnything() {
  // One that was switched off under the finger can no longer end by itself, and must not hold the camera for good.
  return std::ranges::any_of(*_currentlyDragged, [](const auto& drag) { return drag && drag->IsRunning(); });
}

Vector2 InteractiveDrag::GetScreenInteractionPoint() {
  if (!InteractivityRaycastManager::IsInputDown()) return {};
  return InteractivityRaycastManager::GetScreenInteractionPoint();
}

void InteractiveDrag::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  if (!wasMouseDownLastFrame) OnDragStart(GetScreenInteractionPoint());
  if (!doSupressCallback) _onObjectInteracted.Raise(*this);
}

void InteractiveDrag::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  LetGo();
}

void InteractiveDrag::Tick() {
  PhaseProgressTrigger::Tick();
  if (!_isDragging) return;
  if (InteractivityRaycastManager::IsInputDown()) {
    OnDragUpdate(GetScreenInteractionPoint());
  } else {
    OnDragEnd({});
  }
}

void InteractiveDrag::OnDragStart(Vector2 /*point*/) {
  if (!std::exchange(_isDragging, true)) _currentlyDragged->emplace_back(this);
}

void InteractiveDrag::OnDragEnd(Vector2 /*point*/) { LetGo(); }

void InteractiveDrag::LetGo() {
  _isDragging = false;
  std::erase(*_currentlyDragged, Handle<InteractiveDrag>(this));
}
