#pragma once

#include <functional>

#include "math/paths/my_bezier.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"

// Makes a curve through the waypoints below its object when it wakes. The curve follows waypoints that move later, but
// is not measured again. The queries by distance raise an Error unless EnableDistanceCalculations is set.
class BezierCurveManager : public Component {
 public:
  using InitReturnFunction = std::function<void()>;

  // For a component that wakes before this one and needs the curve. Only the first call has an effect.
  void BuildCurve();

  const MyBezier& bezier() const { return _bezier; }
  const std::vector<Handle<IBezierWaypoint>>& waypointList() const { return _bezier.waypointList(); }
  float length() const { return _bezier.MaxDistance(); }

  Vector3 GetPositionAtDistance(float distance, bool ignoreY) const;
  // Euler angles: along the curve and banked by its normals, or upright and along the chord of the last 10 units.
  Vector3 GetAnglesAtDistance(float distance, bool ignoreY) const;
  Vector3 GetRotationAtDistance(float distance, bool ignoreY) const;
  // The change of heading over the next 10 units. It is not wrapped, and ignoreY has no effect.
  float GetAngleAtDistance(float distance, bool ignoreY) const;

  bool EnableDistanceCalculations = false;
  bool DrawGizmos = true;
  bool DrawControlPoints = true;
  bool IsFullLoop = false;
  Color lineColour{1, 0.92156863f, 0.015686275f};
  InitReturnFunction OnInitCallback;  // called at the end of waking

 protected:
  void OnCreated() override;
  void OnDrawGizmos() override;

 private:
  std::vector<Handle<IBezierWaypoint>> GatherWaypoints(bool onlyValid) const;
  float TimeAtDistance(float distance, std::string_view query) const;

  MyBezier _bezier;
  bool _isBuilt = false;

  VELTO_REFLECT(BezierCurveManager, Component, EnableDistanceCalculations, DrawGizmos, DrawControlPoints, IsFullLoop,
                lineColour)
};
