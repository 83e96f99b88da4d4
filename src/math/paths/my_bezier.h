#pragma once

#include <array>
#include <vector>

#include "math/paths/bezier_interfaces.h"

class Transform;

// Cubic segments from waypoint to waypoint, which share the times from 0 to 1 equally. Time wraps around, so the end of
// an open curve is never quite reached. The waypoints are read anew at every query; without any, the answers are zero.
class MyBezier {
 public:
  static constexpr int NumberOfArray = 1000;
  static constexpr float OneOverNum = 0.001f;

  MyBezier() = default;
  explicit MyBezier(std::vector<Handle<IBezierWaypoint>> waypoints) : _waypointList(std::move(waypoints)) {}

  const std::vector<Handle<IBezierWaypoint>>& waypointList() const { return _waypointList; }

  Vector3 GetPointAtTime(float t, bool fullLoop, bool ignoreY) const;
  // Euler angles. `trans` is the space of the waypoints' local normals.
  Vector3 GetAnglesAtTime(float t, bool fullLoop, const Transform& trans, bool ignoreY) const;

  // Measures the curve as it is now, up to the last sample's time of 0.999.
  void SetUpDistanceLists(bool fullLoop);
  float MaxDistance() const { return _distanceArray.back(); }
  // Each answers from the first sample beyond the value. A negative distance counts back from the end.
  float FindTimePointAlongeSplineAtDistance(float distance) const;
  float LookupDistanceOfExistingTime(float time) const;

  static Vector3 DoBezierFor4Points(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, bool ignoreY);
  static Vector3 DoBezierAnglesFor4Points(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 up,
                                          bool ignoreY);
  static float EaseInOut(float t);
  static int CheckWithinArray(int x, int c) { return x < c || c == 0 ? x : x % c; }

 private:
  using Samples = std::array<float, NumberOfArray>;

  struct Segment {
    const IBezierWaypoint& from;
    const IBezierWaypoint& to;
    float u;
  };
  Segment SegmentAt(float t, bool fullLoop) const;

  std::vector<Handle<IBezierWaypoint>> _waypointList;
  Samples _distanceArray{};
  Samples _timeArray{};
};
