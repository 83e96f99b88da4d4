#pragma once

#include "math/transform_2d.h"

namespace VeltoPhysics {

// A box along the axes of the plane, whose borders count as inside. It is invalid where its minimum lies above its
// maximum, and nothing corrects that: Invalid is the empty box from which others are grown.
class Bounds2d {
 public:
  static const Bounds2d Invalid;

  Bounds2d() = default;
  constexpr explicit Bounds2d(Vector2 point) : _min(point), _max(point) {}
  constexpr Bounds2d(Vector2 min, Vector2 max) : _min(min), _max(max) {}

  Vector2 Min() const { return _min; }
  void Min(Vector2 min) { _min = min; }
  Vector2 Max() const { return _max; }
  void Max(Vector2 max) { _max = max; }
  Vector2 Centre() const { return (_min + _max) * 0.5f; }
  void Centre(Vector2 centre) { SetCentreExtents(centre, Extents()); }
  // Half the size.
  Vector2 Extents() const { return (_max - _min) * 0.5f; }
  void Extents(Vector2 extents) { SetCentreExtents(Centre(), extents); }
  Vector2 Size() const { return 2.0f * Extents(); }
  void Size(Vector2 size) { Extents(size * 0.5f); }

  void _pointX(float x) { _min.x = _max.x = x; }
  void _pointY(float y) { _min.y = _max.y = y; }
  void Point(Vector2 point) { SetPoint(point); }

  bool _isValidX() const { return _min.x <= _max.x; }
  bool _isValidY() const { return _min.y <= _max.y; }
  bool IsValid() const { return _isValidX() && _isValidY(); }

  void Reset() { *this = Invalid; }
  void SetCentreExtents(Vector2 centre, Vector2 extents) { *this = {centre - extents, centre + extents}; }
  void SetPoint(Vector2 point) { _min = _max = point; }

  // An invalid axis is replaced instead of grown. The added box is taken as it is, so even Invalid can enlarge this
  // one.
  void AddPoint(Vector2 point) { AddBounds(Bounds2d(point)); }
  void AddBounds(const Bounds2d& bounds);
  void AddPadding(float padding) { AddPadding(padding, padding, padding, padding); }
  void AddPadding(float leftPadding, float rightPadding, float upPadding, float downPadding);

  // Each becomes the box around the turned one. The angle is in radians, about the origin.
  void Rotate(float angle);
  void Transform(const Transform2d& transform);

  bool Intersects(const Bounds2d& other) const { return !CheckSeparation(*this, other); }
  bool Contains(Vector2 point) const { return CheckEncapsulation(*this, point); }
  bool Contains(const Bounds2d& other) const { return CheckEncapsulation(*this, other); }

  static bool CheckSeparation(const Bounds2d& a, const Bounds2d& b) {
    return a._max.x < b._min.x || a._min.x > b._max.x || a._max.y < b._min.y || a._min.y > b._max.y;
  }
  static bool CheckEncapsulation(const Bounds2d& outer, Vector2 point) { return outer.Contains(Bounds2d(point)); }
  static bool CheckEncapsulation(const Bounds2d& outer, const Bounds2d& inner) {
    return outer._min.x <= inner._min.x && inner._max.x <= outer._max.x && outer._min.y <= inner._min.y &&
           inner._max.y <= outer._max.y;
  }

  bool operator==(const Bounds2d&) const = default;

 private:
  Vector2 _min;
  Vector2 _max;
};

inline constexpr Bounds2d Bounds2d::Invalid{{1, 1}, {-1, -1}};

}  // namespace VeltoPhysics
