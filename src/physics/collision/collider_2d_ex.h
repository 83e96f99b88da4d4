#pragma once

#include "physics/collision/collider_2d.h"

namespace VeltoPhysics {

// A collider that keeps a transform and a velocity for its owner, and can move them. Its properties hide those of
// Collider2d without overriding them: the collision code still asks the owner, who is expected to answer with these.
class Collider2dEx : public Collider2d {
 public:
  using Collider2d::Collider2d;

  const Transform2d& Transform() const { return _transform; }
  void Transform(const Transform2d& transform) { _transform = transform; }
  Vector2 Position() const { return _transform.Position(); }
  // A teleport.
  void Position(Vector2 position);
  float Rotation() const { return _transform.Rotation(); }
  void Rotation(float rotation);
  Vector2 Velocity() const { return _velocity; }
  void Velocity(Vector2 velocity) { _velocity = velocity; }

  // Friction is the speed lost in a second.
  void Integrate(float dt, float friction);

 private:
  Transform2d _transform = Transform2d::Identity();
  Vector2 _velocity;
};

}  // namespace VeltoPhysics
