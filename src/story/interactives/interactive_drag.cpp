#include "story/interactives/interactive_drag.h"

#include <algorithm>

#include "platform/engine/application.h"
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
  if (!InteractivityRaycastManager::IsInputDown()) return OnDragEnd({});
  if (const std::optional<Vector2> point = DragPoint()) OnDragUpdate(*point);
}

std::optional<Vector2> InteractiveDrag::DragPoint() {
  const Vector2 finger = GetScreenInteractionPoint();
  // The camera may take the new shape later in this frame, and so the drag waits for the next.
  if (std::exchange(_windowSize, Display::Size()) != Display::Size()) {
    _isReckoningDue = true;
    return std::nullopt;
  }
  if (std::exchange(_isReckoningDue, false)) {
    _fingerOffset = ReckonAfresh(finger + _fingerOffset) - finger;
    _stillFinger = finger;
  }
  if (_stillFinger == finger) return std::nullopt;
  _stillFinger.reset();
  return finger + _fingerOffset;
}

void InteractiveDrag::OnDragStart(Vector2 /*point*/) {
  if (std::exchange(_isDragging, true)) return;
  _currentlyDragged->emplace_back(this);
  _windowSize = Display::Size();
  _isReckoningDue = false;
  _fingerOffset = {};
  _stillFinger.reset();
}

void InteractiveDrag::OnDragEnd(Vector2 /*point*/) { LetGo(); }

void InteractiveDrag::LetGo() {
  _isDragging = false;
  std::erase(*_currentlyDragged, Handle<InteractiveDrag>(this));
}
