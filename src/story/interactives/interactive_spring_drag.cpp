/*
 * Decides when a dragged object counts as delivered, and brings it home afterwards. A subclass
 * keeps _progressBetween up to date during the drag; OnDragEnd compares it with the threshold, and
 * then Tick runs the same value down to 0 as the clock of the return. ReceiverReached tells a
 * subclass which receiver the finger has been carried onto.
 */
#include "story/interactives/interactive_spring_drag.h"

#include "platform/collision/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/story_sounds.h"

void InteractiveSpringDrag::ResetObject() {
  InteractiveDrag::ResetObject();
  if (CameraManager::_pExists()) _castleCam = CameraManager::_pInstance()->_castleCamera;
  // A progress left over from before would deliver the object on the next tap.
  SetProgressToZero();
  _hasDoneWoosh = false;
}

void InteractiveSpringDrag::SetProgressToOne(Handle<SceneObject> place) {
  _progressBetween = 1;
  PlaceAt(place ? *place : Destination());
  // Needed when a return is already under way: SpringBack records its start only in its first
  // frame, and would go on blending from the old pose.
  RecordSpringBackStart();
}

void InteractiveSpringDrag::SetProgressToZero() {
  _progressBetween = 0;
  PlaceAt(*_fromPoint);
}

std::optional<int> InteractiveSpringDrag::ReceiverUnder(Vector2 point) const {
  constexpr float RAY_LENGTH = 1000;
  const Ray ray = _castleCam->ScreenPointToRay(point);
  // While the finger is still over the object itself, no receiver counts, whichever of them is
  // nearer.
  if (GetCollider() && GetCollider()->Raycast(ray, RAY_LENGTH)) return std::nullopt;
  std::optional<int> under;
  float nearest = RAY_LENGTH;
  const std::array<const InteractiveObject*, 2> receivers = Receivers();
  for (size_t i = 0; i < receivers.size(); ++i) {
    const Handle<Collider> collider = receivers[i] ? receivers[i]->GetCollider() : nullptr;
    if (!collider || !collider->IsRunning()) continue;
    // Casting only as far as the nearest hit so far lets a later receiver win only by being
    // closer.
    if (const std::optional<RaycastHit> hit = collider->Raycast(ray, nearest)) {
      under = static_cast<int>(i);
      nearest = hit->distance;
    }
  }
  return under;
}

std::optional<int> InteractiveSpringDrag::ReceiverReached(Vector2 point) {
  const std::optional<int> under = ReceiverUnder(point);
  // If ReckonAfresh found receiver 1 under the finger, 1 yields nothing until a call finds the
  // finger over receiver 0 or over none. From then on 1 counts again.
  if (under && under == _uncarriedReceiver) return std::nullopt;
  _uncarriedReceiver.reset();
  return under;
}

Vector2 InteractiveSpringDrag::ReckonAfresh(Vector2 /*point*/) {
  const Vector2 held = HeldPoint();
  _uncarriedReceiver = ReceiverUnder(held);
  return held;
}

Vector2 InteractiveSpringDrag::HeldPoint() const {
  return Vector2(_castleCam->WorldToScreenPoint(_transformToMove->Position()));
}

void InteractiveSpringDrag::OnDragStart(Vector2 point) {
  _hasDoneWoosh = false;
  _uncarriedReceiver.reset();
  InteractiveDrag::OnDragStart(point);
}

void InteractiveSpringDrag::OnDragEnd(Vector2 point) {
  InteractiveDrag::OnDragEnd(point);
  if (IsPastThreshold()) OnDragedToDestination();
}

void InteractiveSpringDrag::PlayWooshIfDue() {
  if (_hasDoneWoosh || _progressBetween <= LOW_DRAG_THRESHOLD) return;
  _hasDoneWoosh = true;
  StorySounds::Play(GlobalDefines::SFX_WOOSH);
}

void InteractiveSpringDrag::Tick() {
  InteractiveDrag::Tick();
  if (_doSpringBack && !_pIsDragging() && !IsAtStart()) {
    SpringBack();
  } else {
    // Taking hold of the object on its way home leads here too, so that the next return records a
    // new start.
    _isSpringingBack = false;
  }
}

void InteractiveSpringDrag::SpringBack() {
  if (!std::exchange(_isSpringingBack, true)) {
    RecordSpringBackStart();
    _progressBetween = std::max(_progressBetween, LeastSpringProgress());
  }
  // From a progress of 0.5 and a _springTime of 2, the way home takes one second. A time of zero
  // or less ends it in this frame.
  _progressBetween = _springTime > 0 ? Math::MoveTowards(_progressBetween, 0, Time::Delta() / _springTime) : 0;
  _transformToMove->SetPose(Math::Lerp(_fromPoint->Position(), _springBackStartPos, _progressBetween),
                            Math::Lerp(_fromPoint->Rotation(), _springBackStartRot, _progressBetween));
  if (IsAtStart()) OnSprungBackToStart();
}

void InteractiveSpringDrag::OnSprungBackToStart() {
  _isSpringingBack = false;
  _hasDoneWoosh = false;
}

bool InteractiveSpringDrag::IsAtStart() const {
  // Only the position counts: an object in its place but turned is at the start, and does not
  // spring back.
  return glm::distance(_transformToMove->Position(), _fromPoint->Position()) < RESTING_DISTANCE;
}

void InteractiveSpringDrag::PlaceAt(const SceneObject& place) {
  _transformToMove->SetPose(place.Position(), place.Rotation());
}

void InteractiveSpringDrag::RecordSpringBackStart() {
  _springBackStartPos = _transformToMove->Position();
  _springBackStartRot = _transformToMove->Rotation();
}
