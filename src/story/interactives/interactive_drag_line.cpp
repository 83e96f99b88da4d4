/*
 * Turns the finger's point into a progress along the line and places the object by it. The nearest
 * point is sought on the screen, while the pose is interpolated in the world.
 */
#include "story/interactives/interactive_drag_line.h"

#include "core/util/number_utils.h"
#include "platform/render/camera.h"
#include "story/interactives/interactivity_raycast_manager.h"

void InteractiveDragLine::OnDragUpdate(Vector2 point) {
  const Vector3 from = _fromPoint->Position();
  const Vector3 to = _toPoint->Position();
  // On the picture alone: the depth of the ends is no distance on the screen.
  _progressBetween = ReceiverReached(point) ? 1
                                            : Utils::GetDecimalBetweenPointsForClosestPointOnLineSegment(
                                                  Vector2(_castleCam->WorldToScreenPoint(from)),
                                                  Vector2(_castleCam->WorldToScreenPoint(to)), point);

  _transformToMove->SetPose(Math::Lerp(from, to, _progressBetween),
                            Math::Lerp(_fromPoint->Rotation(), _toPoint->Rotation(), _progressBetween));
  InteractivityRaycastManager::_pInstance()->SetInteractionPoint(_transformToMove->Position());

  PlayWooshIfDue();
  // Tested last, on the progress that this update has just set.
  if (_doAutoTriggerOnThreshiold && IsPastThreshold()) OnDragEnd(point);
}

Vector2 InteractiveDragLine::HeldPoint() const {
  // Interpolated between the screen points, because the progress was measured there. The picture
  // of the object itself would not do: in perspective, halfway along the line in the world is not
  // halfway on the screen.
  return Math::Lerp(Vector2(_castleCam->WorldToScreenPoint(_fromPoint->Position())),
                    Vector2(_castleCam->WorldToScreenPoint(_toPoint->Position())), _progressBetween);
}
