#pragma once

#include "physics/collision/bounds_2d.h"

namespace VeltoPhysics {

// A segment from a start, fixed once it is made. However short, it has a unit direction unless its length is 0.
class Ray2d {
 public:
  Ray2d(Vector2 pos, Vector2 vec, float scale = 1) : _pos(pos), _len(glm::length(vec)) {
    if (_len > 0) _dir = vec / _len;
    _len *= scale;
    RefreshBounds();
  }

  Vector2 _pStart() const { return _pos; }
  Vector2 _pEnd() const { return _pos + _pVector(); }
  Vector2 _pDirection() const { return _dir; }
  Vector2 _pVector() const { return _dir * _len; }
  float _pLength() const { return _len; }
  const Bounds2d& _pBounds() const { return _bounds; }

 private:
  void RefreshBounds() {
    _bounds.SetPoint(_pos);
    _bounds.AddPoint(_pEnd());
  }

  Vector2 _pos;
  Vector2 _dir;
  float _len;
  Bounds2d _bounds;
};

}  // namespace VeltoPhysics
