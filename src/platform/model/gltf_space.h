#pragma once

#include "platform/geometry/quaternion.h"

// The game's space is that of glTF with X negated.
namespace GltfSpace {

inline Vector3 ToVector(Vector3 v) { return {-v.x, v.y, v.z}; }
// From and to a quaternion's x, y, z and w.
inline Vector4 ToRotation(Vector4 q) { return {q.x, -q.y, -q.z, q.w}; }
// Its pictures count from the top.
inline Vector2 ToUv(Vector2 uv) { return {uv.x, 1 - uv.y}; }

}  // namespace GltfSpace
