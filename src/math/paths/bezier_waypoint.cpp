/*
 * Works out which way is up at a waypoint and keeps its two arms in line. SetControlPoints has to
 * find the arms before the normal or the alignment can use them; it runs on waking and again when
 * the curve manager gathers its waypoints. The normal is made in the curve's space and turned into
 * the scene's space on request.
 */
#include "math/paths/bezier_waypoint.h"

#include "math/paths/bezier_control_point.h"
#include "math/paths/bezier_curve_manager.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/render/gizmos.h"

Vector3 BezierWaypoint::localNormal() const {
  // Zero marks a normal that is not worked out yet. Outside the editor the stored one stays, even
  // if the arms or normAngle change later.
  if (_localNormal != Math::ZERO && !Application::IsEditor()) return _localNormal;

  const Vector3 axis = LeftPositionLocal() - RightPositionLocal();
  Vector3 side = glm::cross(axis, Math::UP);
  // Meant for upright arms, but it also catches level ones that span less than a unit.
  if (Math::SqrLength(side) < 1) side = -Math::RIGHT;
  // With the left arm at (0, 0, -1), the right at (0, 0, 1) and no banking, axis is (0, 0, -2),
  // side is (2, 0, 0) and their product (0, 4, 0) points straight up.
  _localNormal = Math::Normalized(Math::AngleAxis(normAngle, axis) * glm::cross(side, axis));
  return _localNormal;
}

Vector3 BezierWaypoint::globalNormal() const {
  const Handle<SceneObject> curve = Owner().Parent();
  return curve ? curve->TransformDirection(localNormal()) : localNormal();
}

void BezierWaypoint::SetControlPoints() {
  // When several points claim the same side, the last one found is kept.
  for (const Handle<BezierControlPoint>& point : Owner().GetComponentsInChildren<BezierControlPoint>()) {
    if (point->Side() == BezierControlPointSide::Right) {
      _rightPoint = point;
    } else if (point->Side() == BezierControlPointSide::Left) {
      _leftPoint = point;
    } else {
      Log::Error("Bezier Curve control points must be set either left or right in the Editor", point.Get());
    }
  }
}

void BezierWaypoint::SetPositionOfOther(const IBezierControlPoint& controlPoint, Vector3 vectorToWaypoint) {
  if (!IsValid()) return;
  IBezierControlPoint& other = controlPoint.Side() == BezierControlPointSide::Left ? *_rightPoint : *_leftPoint;
  // For a waypoint at the origin, a left point moved to (0, 0, -3) and a right arm of length 2,
  // the right point goes to (0, 0, 2).
  const float armLength = glm::distance(CurrentPosition(), other.CurrentPosition());
  other.CurrentPosition(CurrentPosition() + Math::Normalized(vectorToWaypoint) * armLength);
}

void BezierWaypoint::OnDrawGizmos() {
  constexpr float MARKER_RADIUS = 0.15f;
  const auto manager = Owner().GetComponentInParents<BezierCurveManager>();
  if (!IsValid() || !manager || !manager->DrawGizmos) return;
  Gizmos::SetColor(Colors::WHITE);
  Gizmos::DrawSphere(CurrentPosition(), MARKER_RADIUS);

  if (!manager->DrawControlPoints) return;
  Gizmos::DrawLine(RightPosition(), LeftPosition());
  Gizmos::DrawLine(CurrentPosition(), CurrentPosition() + globalNormal());
}
