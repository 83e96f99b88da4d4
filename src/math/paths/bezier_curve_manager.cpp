/*
 * Gathers the waypoints below the object into one stored curve, and answers queries by distance by
 * first turning the distance into a time on that curve. BuildCurve has to run before such a query;
 * OnCreated runs it unless another component already has. The gizmo leaves the stored curve alone
 * and builds a fresh one at each draw.
 */
#include "math/paths/bezier_curve_manager.h"

#include <utility>

#include "math/paths/bezier_waypoint.h"
#include "platform/base/error.h"
#include "platform/render/gizmos.h"
#include "platform/text/format.h"

namespace {

constexpr float CHORD_LENGTH = 10;
constexpr int GIZMO_STEPS = 100;

}  // namespace

void BezierCurveManager::BuildCurve() {
  if (std::exchange(_isBuilt, true)) return;
  _bezier = MyBezier(GatherWaypoints(false));
  // IsFullLoop must be settled by now: the queries read it again, but the lists are not measured
  // again.
  if (EnableDistanceCalculations) _bezier.SetUpDistanceLists(IsFullLoop);
}

Vector3 BezierCurveManager::GetPositionAtDistance(float distance, bool ignoreY) const {
  return _bezier.GetPointAtTime(TimeAtDistance(distance, "GetPositionAtDistance"), IsFullLoop, ignoreY);
}

Vector3 BezierCurveManager::GetAnglesAtDistance(float distance, bool ignoreY) const {
  return _bezier.GetAnglesAtTime(TimeAtDistance(distance, "GetAnglesAtDistance"), IsFullLoop, Owner(), ignoreY);
}

Vector3 BezierCurveManager::GetRotationAtDistance(float distance, bool ignoreY) const {
  const Vector3 chord =
      GetPositionAtDistance(distance, ignoreY) - GetPositionAtDistance(distance - CHORD_LENGTH, ignoreY);
  return Math::EulerAngles(Math::LookRotation(chord));
}

float BezierCurveManager::GetAngleAtDistance(float distance, bool) const {
  // Compares the chord ahead of the place with the chord behind it. Headings of 350 and then 10
  // would give -340, not 20.
  return GetRotationAtDistance(distance + CHORD_LENGTH, false).y - GetRotationAtDistance(distance, false).y;
}

void BezierCurveManager::OnCreated() {
  BuildCurve();
  // Calls a copy, so that a callback which replaces OnInitCallback does not destroy the function
  // being run.
  if (const InitReturnFunction callback = OnInitCallback) callback();
}

void BezierCurveManager::OnDrawGizmos() {
  if (!DrawGizmos) return;
  const MyBezier curve(GatherWaypoints(true));
  if (curve.waypointList().empty()) return;

  const auto point = [&](int step) {
    return curve.GetPointAtTime(static_cast<float>(step) / GIZMO_STEPS, IsFullLoop, false);
  };
  Gizmos::SetColor(lineColour);
  // Stops at time 0.99, because time 1 wraps to 0 and would draw a line from the end of an open
  // curve back to its start.
  for (int step = 1; step < GIZMO_STEPS; ++step) Gizmos::DrawLine(point(step - 1), point(step));
}

std::vector<Handle<IBezierWaypoint>> BezierCurveManager::GatherWaypoints(bool onlyValid) const {
  std::vector<Handle<IBezierWaypoint>> waypoints;
  for (const Handle<BezierWaypoint>& waypoint : Owner().GetComponentsInChildren<BezierWaypoint>()) {
    // The waypoint may not have woken yet, so its control points are looked up here before IsValid
    // is asked.
    waypoint->SetControlPoints();
    if (!onlyValid || waypoint->IsValid()) waypoints.emplace_back(waypoint);
  }
  return waypoints;
}

float BezierCurveManager::TimeAtDistance(float distance, std::string_view query) const {
  // Without measured lists the lookups would find time 0 for whatever distance is asked.
  if (!EnableDistanceCalculations) {
    throw Error(
        Format("In order to use {} the EnableDistanceCalculation variable must be set to true at start up so the "
               "distance points can be pre-calculated",
               query));
  }
  return _bezier.FindTimePointAlongeSplineAtDistance(_bezier.LookupDistanceOfExistingTime(0) + distance);
}
