/*
 * Evaluates a chain of cubic segments by time, and converts between time and distance with two
 * parallel lists of samples. SegmentAt picks the pair of waypoints and the progress between them
 * for both point and angle queries. SetUpDistanceLists walks the curve through GetPointAtTime to
 * fill the lists, and has to run before the lookups mean anything.
 */
#include "math/paths/my_bezier.h"

#include <algorithm>
#include <span>

#include "math/easing.h"
#include "math/math_helper.h"
#include "platform/scene/transform.h"

namespace {

Vector3 Flattened(Vector3 v, bool ignoreY) { return {v.x, ignoreY ? 0 : v.y, v.z}; }

// The last one when none is.
size_t FirstBeyond(std::span<const float> rising, float value) {
  // The search leaves out the last element, so its end result is still a valid index: 999 for the
  // 1000 samples.
  return std::upper_bound(rising.begin(), rising.end() - 1, value) - rising.begin();
}

}  // namespace

Vector3 MyBezier::GetPointAtTime(float t, bool fullLoop, bool ignoreY) const {
  if (_waypointList.empty()) return Math::ZERO;
  const auto [from, to, u] = SegmentAt(t, fullLoop);
  return DoBezierFor4Points(u, from.CurrentPosition(), from.RightPosition(), to.LeftPosition(), to.CurrentPosition(),
                            ignoreY);
}

Vector3 MyBezier::GetAnglesAtTime(float t, bool fullLoop, const Transform& trans, bool ignoreY) const {
  if (_waypointList.empty()) return Math::ZERO;
  const auto [from, to, u] = SegmentAt(t, fullLoop);
  const Quaternion twist = Math::FromToRotation(from.localNormal(), to.localNormal());
  // The twist between the two normals is eased, so banking starts and settles gently at each
  // waypoint. It is applied in local space and then taken to the scene's space.
  const Vector3 up = trans.TransformDirection(Math::Slerp(Math::IDENTITY, twist, EaseInOut(u)) * from.localNormal());
  return DoBezierAnglesFor4Points(u, from.CurrentPosition(), from.RightPosition(), to.LeftPosition(),
                                  to.CurrentPosition(), up, ignoreY);
}

void MyBezier::SetUpDistanceLists(bool fullLoop) {
  Vector3 previous = GetPointAtTime(0, fullLoop, false);
  // Sample 0 keeps its time and distance of 0. The distances add up straight chords, so they come
  // out slightly short on bends.
  for (int i = 1; i < NumberOfArray; ++i) {
    _timeArray[i] = static_cast<float>(i) * OneOverNum;
    const Vector3 point = GetPointAtTime(_timeArray[i], fullLoop, false);
    _distanceArray[i] = _distanceArray[i - 1] + glm::distance(previous, point);
    previous = point;
  }
}

float MyBezier::FindTimePointAlongeSplineAtDistance(float distance) const {
  // With a length of 200, -30 looks up 170. Distances are not wrapped further: 250 gives the last
  // sample's time, and -250 gives time 0.
  return _timeArray[FirstBeyond(_distanceArray, distance < 0 ? distance + MaxDistance() : distance)];
}

float MyBezier::LookupDistanceOfExistingTime(float time) const {
  return _distanceArray[FirstBeyond(_timeArray, MathHelper::Wrap01(time))];
}

Vector3 MyBezier::DoBezierFor4Points(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, bool ignoreY) {
  const float rest = 1 - t;
  // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
  return Flattened(rest * rest * rest * p0 + 3 * t * rest * rest * p1 + 3 * t * t * rest * p2 + t * t * t * p3,
                   ignoreY);
}

Vector3 MyBezier::DoBezierAnglesFor4Points(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 up,
                                           bool ignoreY) {
  const float rest = 1 - t;
  // The derivative of the cubic, which gives the direction of travel. Dropping its y levels the
  // view direction, while up still sets the banking.
  const Vector3 tangent = 3.0f * (rest * rest * (b - a) + 2 * t * rest * (c - b) + t * t * (d - c));
  return Math::EulerAngles(Math::LookRotation(Flattened(tangent, ignoreY), up));
}

float MyBezier::EaseInOut(float t) { return Easing::CalculateTime(Easing::EaseType::EaseInOutSine, t, 1); }

MyBezier::Segment MyBezier::SegmentAt(float t, bool fullLoop) const {
  const int count = static_cast<int>(_waypointList.size());
  // A loop has one more segment than an open curve, leading from the last waypoint to the first.
  // With 4 waypoints, time 0.5 is 1.5 segments along an open curve: from waypoint 1 to 2 at 0.5.
  // On a loop, 0.875 gives 3.5, from waypoint 3 to 0.
  const float along = MathHelper::Wrap01(t) * static_cast<float>(fullLoop ? count : count - 1);
  const int first = Math::FloorToInt(along);
  // The second index wraps at the count, so a lone waypoint serves as both ends. The count must
  // not be 0 here, which the callers check.
  return {*_waypointList[CheckWithinArray(first, count)], *_waypointList[CheckWithinArray(first + 1, count)],
          along - static_cast<float>(first)};
}
