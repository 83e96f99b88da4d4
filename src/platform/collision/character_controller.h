#pragma once

#include "platform/collision/capsule_collider.h"

// A capsule that moves its object by hand, sliding along the colliders in its way. It has no gravity of its own.
class CharacterController : public CapsuleCollider {
 public:
  void Move(Vector3 motion);
  // Whether the last move pressed it against ground that it can walk on.
  bool IsGrounded() const { return _isGrounded; }

  float slopeLimit = 45;  // degrees

 private:
  void CollectObstacles();
  std::optional<ConvexPiece::Overlap> DeepestOverlap() const;
  void PushOut();

  std::vector<ConvexPiece> _obstacles;
  bool _isGrounded = false;

  VELTO_REFLECT(CharacterController, CapsuleCollider, slopeLimit)
};
