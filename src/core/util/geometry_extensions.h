#pragma once

#include <array>
#include <glm/common.hpp>

#include "platform/geometry/shapes.h"

class Transform;

namespace Extensions {

inline Vector2 Divide(Vector2 targ, Vector2 other) { return targ / other; }
inline Vector2 Multiply(Vector2 targ, Vector2 other) { return targ * other; }

inline float SqrMagnitudeXZ(Vector3 targ) { return targ.x * targ.x + targ.z * targ.z; }
inline float MagnitudeXZ(Vector3 targ) { return std::sqrt(SqrMagnitudeXZ(targ)); }

// Each angle from -180 up to, but not including, 180.
Vector3 WrapAngles(Vector3 v);

inline Rect Translate(Rect target, float x, float y) {
  return {target.x + x, target.y + y, target.width, target.height};
}
inline Rect Translate(Rect target, Vector2 offset) { return Translate(target, offset.x, offset.y); }
// The smallest rectangle around both.
Rect Combine(const Rect& thisRect, const Rect& otherRect);

template <class Action>
void ForEachCorner(const Bounds& bounds, Action&& action) {
  static constexpr std::array<Vector3, 8> SIGNS{
      {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}}};
  for (const Vector3& signs : SIGNS) action(bounds.center + signs * bounds.extents);
}

inline Bounds TransformBounds(const Matrix4& m, const Bounds& bounds) { return bounds.Transformed(m); }
inline Vector3 TransformExtents(const Matrix4& m, Vector3 extents) {
  return TransformBounds(m, {Math::ZERO, glm::abs(extents)}).extents;
}

// Whether targ is more than distanceOffset along the way that `other` faces.
bool IsInfrontOf(const Transform& targ, const Transform& other, float distanceOffset = 0);

}  // namespace Extensions
