/*
 * Answers questions about place, direction and progress on one curve through the
 * BezierCurveManager that OnCreated fetches, so the curve queries need that call first. GetPos and
 * GetAngles go by distance along the curve, whereas GetBlockProgress goes by the straight line
 * between the end waypoints, so on a bent curve the two kinds of progress can differ.
 */
#include "math/paths/path_block.h"

#include "core/util/collection_extensions.h"
#include "math/paths/bezier_curve_manager.h"
#include "math/paths/generated_path.h"

Handle<IBezierWaypoint> PathBlock::_startWaypoint() const {
  return CollectionExtensions::First(_bezierCurve->waypointList());
}

Handle<IBezierWaypoint> PathBlock::_endWaypoint() const {
  return CollectionExtensions::Last(_bezierCurve->waypointList());
}

float PathBlock::_pLength() const { return _bezierCurve->length(); }

Quaternion PathBlock::_pLocalStartRotation() const {
  const Handle<IBezierWaypoint> start = _startWaypoint();
  if (!start) return Math::IDENTITY;
  return Math::LookRotation(start->RightPositionLocal() - start->CurrentPositionLocal(), start->localNormal());
}

Quaternion PathBlock::_pGlobalEndRotation() const {
  const Handle<IBezierWaypoint> end = _endWaypoint();
  if (!end) return Owner().Rotation();
  // From the left handle to the last waypoint is the direction in which the curve arrives. The
  // normal is local, so it has to be turned into the scene to match.
  return Math::LookRotation(end->CurrentPosition() - end->LeftPosition(),
                            Owner().TransformDirection(end->localNormal()));
}

Vector3 PathBlock::GetPos(float normProgress, bool ignoreY) const {
  return _bezierCurve->GetPositionAtDistance(_pLength() * normProgress, ignoreY);
}

Vector3 PathBlock::GetAngles(float normProgress, bool ignoreY) const {
  return _bezierCurve->GetAnglesAtDistance(_pLength() * normProgress, ignoreY);
}

float PathBlock::GetBlockProgress(Vector3 pos) const {
  if (_simpleLength == 0) return 0;
  // A projection that is not clamped: with a line from x 0 to x 10, a point at x 4 gives 0.4
  // whatever its height, and x 12 gives 1.2.
  return glm::dot(Math::Normalized(EndPosition() - StartPosition()), pos - StartPosition()) / _simpleLength;
}

int PathBlock::_pIndexFromEnd() const { return (_path ? _path->_pNumBlocks() : 0) - 1 - _index; }

void PathBlock::OnCreated() {
  PoolableObject::OnCreated();
  _bezierCurve = GetComponent<BezierCurveManager>();
  _bezierCurve->BuildCurve();
  _simpleLength = glm::distance(StartPosition(), EndPosition());
}

Vector3 PathBlock::StartPosition() const {
  const Handle<IBezierWaypoint> start = _startWaypoint();
  return start ? start->CurrentPosition() : Owner().Position();
}

Vector3 PathBlock::EndPosition() const {
  const Handle<IBezierWaypoint> end = _endWaypoint();
  return end ? end->CurrentPosition() : Owner().Position();
}
