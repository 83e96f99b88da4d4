#pragma once

#include <algorithm>
#include <span>

#include "platform/geometry/vector.h"

namespace VeltoPhysics {

// The response to a contact that RigidBody2d and RigidBody3d share. It lives for the length of one call, and is the
// friend of both: it reads `_invMass` and calls `Move` and `InverseInertiaAlong`.
template <class Body, class Vector>
class ContactResponse {
 public:
  ContactResponse(Body& bodyA, Body& bodyB, Vector normal, float bounce, float friction)
      : _bodyA(bodyA), _bodyB(bodyB), _normal(normal), _bounce(bounce), _friction(friction) {}

  static float RequiredImpulse(const Body& bodyA, const Body& bodyB, Vector currVelR, Vector direction, Vector position,
                               float wantVelR, float scale) {
    const float invMass = bodyA._invMass + bodyB._invMass + bodyA.InverseInertiaAlong(direction, position) +
                          bodyB.InverseInertiaAlong(direction, position);
    return invMass > 0 ? (wantVelR - glm::dot(currVelR, direction)) * scale / invMass : 0;
  }

  // Parts the bodies, the lighter one giving way more, and then handles the first `count` points, which move with B.
  void Resolve(std::span<Vector> points, int count, float penetration) {
    count = std::min(count, static_cast<int>(points.size()));
    const float invMass = _bodyA._invMass + _bodyB._invMass;
    if (count <= 0 || !(penetration >= 0) || invMass == 0) return;

    const float shareA = _bodyA._invMass / invMass * penetration;
    const Vector shiftB = -(penetration - shareA) * _normal;
    _bodyA.Move(shareA * _normal);
    _bodyB.Move(shiftB);
    for (Vector& point : points.first(count)) {
      point += shiftB;
      ResolvePoint(point, 1 / static_cast<float>(count));
    }
  }

 private:
  void ResolvePoint(Vector point, float scale) {
    const Vector approach = RelativeVelocity(point);
    const float normalSpeed = glm::dot(approach, _normal);
    if (!(normalSpeed < 0)) return;
    const float push = RequiredImpulse(_bodyA, _bodyB, approach, _normal, point, -normalSpeed * _bounce, scale);
    Exchange(push * _normal, point);

    const Vector slide = RelativeVelocity(point);
    const Vector tangent = -Math::Normalized(slide - glm::dot(slide, _normal) * _normal);
    const float drag = RequiredImpulse(_bodyA, _bodyB, slide, tangent, point, 0, scale);
    const float limit = std::abs(push * _friction);
    Exchange(Math::Clamp(drag, -limit, limit) * tangent, point);
  }

  Vector RelativeVelocity(Vector point) const {
    return _bodyA.GetVelocityAtPosition(point) - _bodyB.GetVelocityAtPosition(point);
  }

  void Exchange(Vector impulse, Vector point) {
    _bodyA.ApplyImpulseAtPosition(impulse, point);
    _bodyB.ApplyImpulseAtPosition(-impulse, point);
  }

  Body& _bodyA;
  Body& _bodyB;
  Vector _normal;
  float _bounce;
  float _friction;
};

}  // namespace VeltoPhysics
