/*
 * Changes the collider's own transform first and then notifies the base class, which tells a
 * teleport from motion.
 */
#include "physics/collision/collider_2d_ex.h"

namespace VeltoPhysics {

void Collider2dEx::Position(Vector2 position) {
  _transform.Position(position);
  OnOwnerPositionChanged(true);
}

void Collider2dEx::Rotation(float rotation) {
  _transform.Rotation(rotation);
  OnOwnerRotationChanged();
}

void Collider2dEx::Integrate(float dt, float friction) {
  _transform.Position(Position() + _velocity * dt);
  OnOwnerPositionChanged(false);
  if (friction > 0) {
    // At friction 2 and dt 0.5, speed 3 drops to 2, while speed 1 stops dead instead of turning
    // back.
    const float speedLeft = glm::length(_velocity) - dt * friction;
    _velocity = speedLeft > 0 ? Math::Normalized(_velocity) * speedLeft : Vector2(0);
  }
}

}  // namespace VeltoPhysics
