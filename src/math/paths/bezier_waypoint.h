#pragma once

#include "math/paths/bezier_interfaces.h"
#include "platform/scene/component.h"

// Sits on a child of a BezierCurveManager's object, with a left and a right BezierControlPoint below it.
class BezierWaypoint : public Component, public IBezierWaypoint {
 public:
  Handle<IBezierControlPoint> LeftPoint() const override { return _leftPoint; }
  void LeftPoint(Handle<IBezierControlPoint> point) { _leftPoint = point; }
  Handle<IBezierControlPoint> RightPoint() const override { return _rightPoint; }
  void RightPoint(Handle<IBezierControlPoint> point) { _rightPoint = point; }
  bool IsValid() const { return _leftPoint && _rightPoint; }

  Vector3 CurrentPosition() const override { return Owner().Position(); }
  Vector3 CurrentPositionLocal() const override { return Owner().LocalPosition(); }
  void CurrentPositionLocal(Vector3 position) { Owner().SetLocalPosition(position); }

  // Worked out once, except in editor mode.
  Vector3 localNormal() const override;
  Vector3 globalNormal() const override;
  Vector3 forward() const override { return Math::Normalized(RightPosition() - CurrentPosition()); }

  // Finds them on the active objects below. A side that has none keeps what it had.
  void SetControlPoints();
  // Puts the control point opposite the given one in that direction from the waypoint, at the distance that it had.
  void SetPositionOfOther(const IBezierControlPoint& controlPoint, Vector3 vectorToWaypoint);

  float normAngle = 0;  // degrees of banking about the line through the control points

 protected:
  void OnCreated() override { SetControlPoints(); }
  void OnDrawGizmos() override;

 private:
  mutable Vector3 _localNormal;
  Handle<IBezierControlPoint> _leftPoint;
  Handle<IBezierControlPoint> _rightPoint;

  VELTO_REFLECT(BezierWaypoint, Component, normAngle)
};
