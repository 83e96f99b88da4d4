#pragma once

#include <limits>
#include <optional>

#include "platform/collision/collider.h"

// Questions about the running colliders of the scene.
namespace Collision {

inline constexpr Vector3 GRAVITY{0, -9.81f, 0};

// The nearest hit, triggers included. A ray without a direction hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask layers = LayerMask::All());

// The layer matrix, which says what sets off a trigger and what stops a character. At first all layers collide.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool doCollide);

}  // namespace Collision
