#pragma once

#include <span>
#include <vector>

#include "platform/geometry/vector.h"

// A uniform Catmull-Rom spline through floats, integers or 3D vectors. It keeps no state: turn a path into control
// points once, and hand those to every query. Too few points give no control points, and then every answer is zero.
template <class T>
class AbstractSpline {
 public:
  using Points = std::span<const T>;
  static constexpr int DEFAULT_SUBDIVISIONS = 20;

  virtual ~AbstractSpline() = default;

  // An open path needs two points and a closed one a single point.
  virtual std::vector<T> GenerateControlPoints(Points path, bool closedPath) const;
  // From the first point at t = 0 to the last at t = 1, or to the first again when closed.
  virtual T Interpolate(Points controlPoints, bool closedPath, float t) const;
  // Along that many straight pieces, and 0 unless t1 < t2. Without any, the distance between the two ends.
  virtual float GetDistance(Points controlPoints, bool closedPath, float t1, float t2,
                            int subdivisions = DEFAULT_SUBDIVISIONS) const;

 protected:
  AbstractSpline() = default;
};

extern template class AbstractSpline<float>;
extern template class AbstractSpline<int>;
extern template class AbstractSpline<Vector3>;

class FloatSpline : public AbstractSpline<float> {
 public:
  static const FloatSpline& instance();
};

// Rounds to the nearest integer, halves to even.
class IntSpline : public AbstractSpline<int> {
 public:
  static const IntSpline& instance();
};
