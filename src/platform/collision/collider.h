#pragma once

#include <optional>
#include <vector>

#include "platform/collision/convex_piece.h"
#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
  Handle<Collider> collider{};
  Vector2 lightmapCoordinate{};  // a mesh's second UV set; zero for the other shapes
};

// A shape that follows its object, on that object's layer. While it is running, rays hit it and it takes part in
// triggers. Every query sees where the object is at that moment.
class Collider : public Component {
 public:
  virtual Bounds WorldBounds() const = 0;
  // Against this collider alone, running or not. A ray that starts inside a box, sphere or capsule misses it.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
  // Adds at least those of its pieces that reach into the region.
  virtual void CollectPieces(const Bounds& region, std::vector<ConvexPiece>& pieces) const = 0;

  // A trigger stops no character. After the fixed step in which another collider comes to overlap it, the components of
  // both objects get OnTriggerEntered. Triggers and scenery set off no trigger.
  bool isTrigger = false;
  bool isScenery = false;
  float bounciness = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Leaves the point and the collider for Raycast to fill in.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;

  VELTO_REFLECT(Collider, Component, isTrigger, isScenery, bounciness)
};
