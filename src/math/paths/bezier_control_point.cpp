/*
 * Places a control point in the space of its curve and passes its movement on to the opposite arm,
 * going through the waypoint on the parent object.
 */
#include "math/paths/bezier_control_point.h"

#include "math/paths/bezier_curve_manager.h"
#include "math/paths/bezier_waypoint.h"
#include "platform/render/gizmos.h"

Vector3 BezierControlPoint::CurrentPositionLocal() const {
  const Handle<SceneObject> waypoint = Owner().Parent();
  // A waypoint at (5, 0, 0) and a point at (0, 0, 2) below it give (5, 0, 2).
  return Owner().LocalPosition() + (waypoint ? waypoint->LocalPosition() : Math::ZERO);
}

void BezierControlPoint::AlignOpposite() {
  const Handle<SceneObject> parent = Owner().Parent();
  const Handle<BezierWaypoint> waypoint = parent ? parent->GetComponent<BezierWaypoint>() : nullptr;
  // A point lying on its waypoint gives no direction to normalize, so the other arm stays put.
  if (!waypoint || Math::Approximately(waypoint->CurrentPosition(), CurrentPosition())) return;
  waypoint->SetPositionOfOther(*this, waypoint->CurrentPosition() - CurrentPosition());
}

void BezierControlPoint::OnDrawGizmos() {
  constexpr float MARKER_SIZE = 0.15f;
  const auto manager = Owner().GetComponentInParents<BezierCurveManager>();
  if (!manager || !manager->DrawControlPoints) return;
  Gizmos::SetColor(Colors::WHITE);
  Gizmos::DrawCube(CurrentPosition(), Math::ONE * MARKER_SIZE);
}
