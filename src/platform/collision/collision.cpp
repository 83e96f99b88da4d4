/*
 * Finds the nearest ray hit among the listed colliders, and keeps for one run the mask of layers
 * that each layer ignores.
 */
#include "platform/collision/collision.h"

#include "platform/base/run_local.h"
#include "platform/collision/collision_world.h"

namespace Collision {
namespace {

RunLocal<std::array<LayerMask, Layers::COUNT>> ignoredLayers;

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : CollisionWorld::Current().Colliders()) {
    if (!layers.Contains(collider->Owner().Layer())) continue;
    // The nearest distance so far becomes the limit for the rest, so a later hit replaces it only
    // when no farther.
    if (const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
  }
  return nearest;
}

bool LayersCollide(int a, int b) {
  // Validity is tested first because the layer indexes the array; an invalid layer collides with
  // nothing.
  return Layers::IsValid(a) && Layers::IsValid(b) && !(*ignoredLayers)[a].Contains(b);
}

void SetLayersCollide(int a, int b, bool doCollide) {
  if (!Layers::IsValid(a) || !Layers::IsValid(b)) return;
  // Written both ways round, since LayersCollide reads only the mask of its first argument.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& ignored = (*ignoredLayers)[layer];
    ignored = doCollide ? ignored & ~LayerMask::Of(other) : ignored | LayerMask::Of(other);
  }
}

}  // namespace Collision
