#pragma once

#include "platform/geometry/vector.h"

namespace VeltoPhysics::Collision2d {

// What a test found, told from the side of its first collider, A, which was tested against B.
struct Result {
  Vector2 _pSurfacePosition1() const { return _position; }
  // On A's surface.
  Vector2 _pSurfacePosition2() const { return _position - _penetration * _normal; }
  Vector2 _pAveragePosition() const { return _position - _penetration * 0.5f * _normal; }

  // Tells it from the other side.
  void Flip() {
    _position = _pSurfacePosition2();
    _normal = -_normal;
  }

  Vector2 _normal;         // the way out of B; zero where the geometry gives none
  Vector2 _position;       // on B's surface
  float _penetration = 0;  // negative for a gap
  float _time = 0;         // of a ray's hit, as a fraction of its length
};

}  // namespace VeltoPhysics::Collision2d
