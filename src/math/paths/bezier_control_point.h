#pragma once

#include "math/paths/bezier_interfaces.h"
#include "platform/scene/component.h"

// Sits on a child of a waypoint's object, and pulls the curve towards itself on one side of that waypoint.
class BezierControlPoint : public Component, public IBezierControlPoint {
 public:
  BezierControlPointSide Side() const override { return side; }
  Vector3 CurrentPosition() const override { return Owner().Position(); }
  void CurrentPosition(Vector3 position) override { Owner().SetPosition(position); }
  // Takes the waypoint to be neither turned nor scaled.
  Vector3 CurrentPositionLocal() const override;

  // For a tool to call after moving this point: swings the opposite one into line, so that the curve stays smooth.
  void AlignOpposite();

  BezierControlPointSide side = BezierControlPointSide::None;

 protected:
  void OnDrawGizmos() override;

  VELTO_REFLECT(BezierControlPoint, Component, side, AlignOpposite)
};
