#pragma once

#include "platform/collision/round_collider.h"

// A ball in its object's space.
class SphereCollider : public RoundCollider {
 protected:
  ConvexPiece WorldShape() const override;

  VELTO_REFLECT(SphereCollider, RoundCollider)
};
