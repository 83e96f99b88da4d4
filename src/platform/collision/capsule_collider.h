#pragma once

#include "platform/collision/round_collider.h"

// A capsule along its object's Y axis.
class CapsuleCollider : public RoundCollider {
 public:
  float height = 2;  // with both round ends

 protected:
  ConvexPiece WorldShape() const override;

  VELTO_REFLECT(CapsuleCollider, RoundCollider, height)
};
