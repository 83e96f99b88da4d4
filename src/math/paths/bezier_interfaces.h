#pragma once

#include "platform/base/handle.h"
#include "platform/geometry/vector.h"
#include "platform/reflect/enums.h"

enum class BezierControlPointSide { None, Left, Right, Up };
VELTO_ENUM(BezierControlPointSide, None, Left, Right, Up)

// The end of one of a waypoint's two arms. Here and below, "local" means in the space of the curve's object.
class IBezierControlPoint {
 public:
  virtual ~IBezierControlPoint() = default;

  virtual BezierControlPointSide Side() const = 0;
  virtual Vector3 CurrentPosition() const = 0;
  virtual void CurrentPosition(Vector3 position) = 0;
  virtual Vector3 CurrentPositionLocal() const = 0;
};

// A place that a curve passes through, coming from its left control point and leaving towards its right one.
class IBezierWaypoint {
 public:
  virtual ~IBezierWaypoint() = default;

  virtual Handle<IBezierControlPoint> LeftPoint() const = 0;
  virtual Handle<IBezierControlPoint> RightPoint() const = 0;
  virtual Vector3 CurrentPosition() const = 0;
  virtual Vector3 CurrentPositionLocal() const = 0;
  // The curve's up direction here.
  virtual Vector3 localNormal() const = 0;
  virtual Vector3 globalNormal() const = 0;
  virtual Vector3 forward() const = 0;

  // Where the control points are. A missing one counts as lying on the waypoint.
  Vector3 LeftPosition() const { return PositionOf(LeftPoint()); }
  Vector3 RightPosition() const { return PositionOf(RightPoint()); }
  Vector3 LeftPositionLocal() const { return LocalPositionOf(LeftPoint()); }
  Vector3 RightPositionLocal() const { return LocalPositionOf(RightPoint()); }

 private:
  Vector3 PositionOf(Handle<IBezierControlPoint> point) const {
    return point ? point->CurrentPosition() : CurrentPosition();
  }
  Vector3 LocalPositionOf(Handle<IBezierControlPoint> point) const {
    return point ? point->CurrentPositionLocal() : CurrentPositionLocal();
  }
};
