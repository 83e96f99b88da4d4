/*
 * Evaluates the curve piece by piece, each piece from four neighbouring control points.
 * GenerateControlPoints adds the extra points that the first and last pieces need, SplineParameter
 * picks the piece for t, and Interpolate blends its four points. GetDistance measures through
 * Interpolate, so an override of that changes distances too.
 */
#include "math/splines/abstract_spline.h"

#include "math/splines/spline_parameter.h"

namespace {

// Integers are worked on as real numbers, where nothing overflows, and rounded at the end.
template <class T>
using Real = std::conditional_t<std::is_integral_v<T>, float, T>;

template <class T>
T Mirrored(T neighbour, T end) {
  // Continues the path in a straight line past its end: a neighbour of 3 and an end of 1 give -1.
  return 2.0f * end - neighbour;
}
// Doubling as a double keeps a large end from overflowing int.
int Mirrored(int neighbour, int end) { return Math::TruncateToInt(2.0 * end - neighbour); }

}  // namespace

template <class T>
std::vector<T> AbstractSpline<T>::GenerateControlPoints(Points path, bool closedPath) const {
  const size_t count = path.size();
  if (count < (closedPath ? 1 : 2)) return {};
  // An open path a, b, c gets a mirrored point at either end, five in all for two segments.
  // Closed, it becomes c, a, b, c, a, b, with a third segment from c back to a. The braces matter:
  // in parentheses an int would be taken as a length.
  std::vector<T> points{closedPath ? path.back() : Mirrored(path[1], path[0])};
  points.insert(points.end(), path.begin(), path.end());
  points.push_back(closedPath ? path[0] : Mirrored(path[count - 2], path[count - 1]));
  // The remainder lets a closed path of one point repeat it, which makes four control points.
  if (closedPath) points.push_back(path[1 % count]);
  return points;
}

template <class T>
T AbstractSpline<T>::Interpolate(Points controlPoints, bool closedPath, float t) const {
  const auto at = SplineParameter::Locate(controlPoints.size(), closedPath, t);
  if (!at) return T(0);
  const Points segment = controlPoints.subspan(at->first);
  const Real<T> p0(segment[0]), p1(segment[1]), p2(segment[2]), p3(segment[3]);
  const float u = at->u;
  // At u = 0 this comes to p1 and at u = 1 to p2, so the curve passes through the points of the
  // path.
  const Real<T> value = 0.5f * (2.0f * p1 + u * (p2 - p0) + u * u * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) +
                                u * u * u * (3.0f * p1 - p0 - 3.0f * p2 + p3));
  if constexpr (std::is_integral_v<T>) {
    return Math::RoundToInt(value);
  } else {
    return value;
  }
}

template <class T>
float AbstractSpline<T>::GetDistance(Points controlPoints, bool closedPath, float t1, float t2,
                                     int subdivisions) const {
  const auto valueAt = [&](float t) { return Real<T>(Interpolate(controlPoints, closedPath, t)); };
  if (subdivisions <= 0) return glm::distance(valueAt(t1), valueAt(t2));
  if (!(t1 < t2)) return 0;

  float distance = 0;
  Real<T> from = valueAt(t1);
  for (int step = 0; step < subdivisions; ++step) {
    // The last fraction is exactly 1, so the measuring ends at t2 itself.
    const Real<T> to = valueAt(std::lerp(t1, t2, static_cast<float>(step + 1) / static_cast<float>(subdivisions)));
    distance += glm::distance(from, to);
    from = to;
  }
  return distance;
}

// The bodies are visible only here, so another element type needs a line here and an extern one in
// the header.
template class AbstractSpline<float>;
template class AbstractSpline<int>;
template class AbstractSpline<Vector3>;

const FloatSpline& FloatSpline::instance() {
  static const FloatSpline spline;
  return spline;
}

const IntSpline& IntSpline::instance() {
  static const IntSpline spline;
  return spline;
}
