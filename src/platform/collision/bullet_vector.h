/*
 * Converts vectors between the engine's type and Bullet's, component by component.
 */
#pragma once

// Internal to the colliders.

#include <LinearMath/btVector3.h>

#include "platform/geometry/vector.h"

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
