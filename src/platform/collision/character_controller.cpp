#include "platform/collision/character_controller.h"

#include <glm/common.hpp>

#include "platform/collision/collision.h"
#include "platform/collision/collision_world.h"

namespace {

constexpr int MOST_STRIDES = 1000;
// Enough to settle in a corner of two walls and a floor.
constexpr int MOST_PUSHES = 4;

}  // namespace

// Strides of half the radius cannot pass through even a wall without thickness.
void CharacterController::Move(Vector3 motion) {
  const int strides = Math::Clamp(Math::CeilToInt(2 * glm::length(motion) / WorldShape().radius), 1, MOST_STRIDES);
  const Vector3 stride = motion / static_cast<float>(strides);
  _isGrounded = false;
  for (int i = 0; i < strides; ++i) {
    Owner().SetPosition(Owner().Position() + stride);
    CollectObstacles();
    PushOut();
  }
}

void CharacterController::CollectObstacles() {
  Bounds reach = WorldBounds();
  reach.extents += WorldShape().radius;  // where a push may take it
  _obstacles.clear();
  for (const Collider* other : CollisionWorld::Current().Colliders()) {
    const bool isSolid = !other->isTrigger && Collision::LayersCollide(Owner().Layer(), other->Owner().Layer());
    if (!isSolid || other->Owner().IsWithin(Owner()) || !other->WorldBounds().Overlaps(reach)) continue;
    other->CollectPieces(reach, _obstacles);
  }
}

std::optional<ConvexPiece::Overlap> CharacterController::DeepestOverlap() const {
  const ConvexPiece body = WorldShape();
  std::optional<ConvexPiece::Overlap> deepest;
  for (const ConvexPiece& obstacle : _obstacles) {
    const std::optional<ConvexPiece::Overlap> overlap = body.OverlapWith(obstacle);
    if (overlap && (!deepest || overlap->depth > deepest->depth)) deepest = overlap;
  }
  return deepest;
}

void CharacterController::PushOut() {
  for (int push = 0; push < MOST_PUSHES; ++push) {
    const std::optional<ConvexPiece::Overlap> overlap = DeepestOverlap();
    if (!overlap) return;

    // Ground lifts it straight up, so that it does not creep downhill; a steep slope acts as an upright wall.
    Vector3 way = overlap->normal;
    if (way.y > 0) {
      const bool isGround = Math::Angle(way, Math::UP) <= slopeLimit;
      way = isGround ? Math::UP : Math::Normalized(Vector3(way.x, 0, way.z));
      _isGrounded |= isGround;
    }
    Owner().SetPosition(Owner().Position() + way * (overlap->depth / glm::dot(way, overlap->normal)));
  }
}
