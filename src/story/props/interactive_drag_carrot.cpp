/*
 * Turns a drag across the screen into a place in the world, moves the carrot there and measures
 * how far it is from both mouths. Those two distances are the shared state: they give the progress
 * and decide which horse is nearer, so they have to be fresh before either is asked for. Feeding
 * then goes ahead only if phase three wants a carrot for that nearer horse.
 */
#include "story/props/interactive_drag_carrot.h"

#include "platform/collision/box_collider.h"
#include "platform/render/camera.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/phases/phase_3.h"
#include "story/phases/phase_manager.h"
#include "story/props/horse_controller.h"

namespace {

Phase_3& PhaseThree() { return *PhaseManager::_pInstance()->GetPhase(Phase::PHASE_3).As<Phase_3>(); }

}  // namespace

void InteractiveDragCarrot::OnDragUpdate(Vector2 point) {
  const std::optional<Vector3> place = PlaceUnder(point);
  // A ray that misses the drag plane gives no place; the carrot then stays where it was and
  // nothing is triggered.
  if (!place) return;
  InteractivityRaycastManager::_pInstance()->SetInteractionPoint(*place);
  _transformToMove->SetPosition(*place);
  // Has to follow the move, because the checks for the nearer horse below read the distances
  // measured here.
  UpdateProgress();
  PlayWooshIfDue();
  if (!_doAutoTriggerOnThreshiold || !IsPastThreshold()) return;

  if (IsWishedByNearerHorse()) {
    // The drag ends first, while the phase still holds the wish that the carrot was just checked
    // against.
    OnDragEnd(point);
    PhaseThree().OnActivityComplete();
  } else {
    HorseController::_pInstance()->PerformWhinny(IsNearerHorseA());
  }
}

// Same order as Destinations(), A before B: PlaceUnder() uses the index of the horse reached to
// pick its mouth.
std::array<const InteractiveObject*, 2> InteractiveDragCarrot::Receivers() const {
  return {_toPointA->GetComponentInParents<InteractiveObject>().Get(),
          _toPointB->GetComponentInParents<InteractiveObject>().Get()};
}

// Over a horse's picture, at its mouth; elsewhere, where the finger meets the plane through the resting place and the
// mouths, within the bounds.
std::optional<Vector3> InteractiveDragCarrot::PlaceUnder(Vector2 point) {
  if (const std::optional<int> horse = ReceiverReached(point)) return Destinations()[*horse]->Position();
  const Vector3 from = _fromPoint->Position();
  // The cross product of the two edges is the plane's normal, so the resting place and the mouths
  // must not lie on one line.
  const Plane dragPlane = Plane::Through(from, glm::cross(_toPointA->Position() - from, _toPointB->Position() - from));
  const Ray ray = _castleCam->ScreenPointToRay(point);
  const std::optional<float> hitDistance = dragPlane.Raycast(ray);
  if (!hitDistance) return std::nullopt;
  return KeptInBounds(ray.PointAt(*hitDistance));
}

Vector3 InteractiveDragCarrot::KeptInBounds(Vector3 position) const {
  // Clamping in the collider's own space keeps the limits right when the box is rotated. With
  // centre 0 and size 2, a local x of 1.5 becomes 1.
  const SceneObject& space = _dragBounds->Owner();
  const Bounds box{_dragBounds->center, _dragBounds->size / 2.0f};
  return space.TransformPoint(glm::clamp(space.InverseTransformPoint(position), box.Min(), box.Max()));
}

void InteractiveDragCarrot::UpdateProgress() {
  const Vector3 mouthA = _toPointA->Position();
  const Vector3 mouthB = _toPointB->Position();
  _currentDistanceFromA = glm::distance(_transformToMove->Position(), mouthA);
  _currentDistanceFromB = glm::distance(_transformToMove->Position(), mouthB);

  const Vector3 from = _fromPoint->Position();
  const float maxMoveDistance = std::max(glm::distance(from, mouthA), glm::distance(from, mouthB));
  // Runs from 0 at the farther mouth's distance to 1 at either mouth. With mouths 4 and 5 away
  // from the start, a carrot at rest already reads 0.2, and one that is 1 from a mouth reads 0.8.
  _progressBetween = Math::InverseLerp(maxMoveDistance, 0, std::min(_currentDistanceFromA, _currentDistanceFromB));
}

// Equal distances count as horse B, since A has to be strictly nearer.
bool InteractiveDragCarrot::IsWishedByNearerHorse() const {
  return PhaseThree()._pDoCarrot() && PhaseThree()._pIsHorseATarget() == IsNearerHorseA();
}

void InteractiveDragCarrot::OnDragedToDestination() {
  if (!IsWishedByNearerHorse()) return;
  OnTriggered();
  if (const auto feeding = IsNearerHorseA() ? _objectToActivateOnTriggerA : _objectToActivateOnTriggerB) {
    // Switched off first, so that an object still active from an earlier feeding is enabled anew.
    feeding->SetActive(false);
    feeding->SetActive(true);
  }
  HorseController::_pInstance()->PerformPawingGround(IsNearerHorseA());
}
