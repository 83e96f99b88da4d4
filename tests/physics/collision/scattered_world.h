/*
 * Lays out random boxes and moving circles with the plainest possible owners, so that a collision
 * world can be run at length and compared between runs. A ScatteredWorld owns the bodies, Load
 * puts their colliders into a new world, and Step moves the circles and runs one pass. Seed the
 * random generator before construction to get the same layout again.
 */
#pragma once

#include <deque>

#include "physics/collision/collider_2d_ex.h"
#include "physics/collision/collision_world_2d.h"
#include "platform/geometry/random.h"

namespace VeltoPhysics {

enum class Group { STATIC, SMALL, LARGE };

// The plainest owner: its collider keeps the pose, and it accepts everything.
class PlainBody : public Trackable, public Collider2d::IOwner {
 public:
  PlainBody(Group initialGroup, ColliderShape shape, Vector2 position, Vector2 extents) : group(initialGroup) {
    collider->Initialise(shape, {0, 0}, extents, false);
    collider->Position(position);
  }

  Transform2d Transform() const override { return collider->Transform(); }
  Vector2 Velocity() const override { return collider->Velocity(); }
  bool IsStatic() const override { return group == Group::STATIC; }
  bool IsSmall() const override { return group == Group::SMALL; }
  bool IsEnabled() const override { return true; }
  int Layer() const override { return layer; }
  void OnAddRemove(CollisionWorld2d&, bool) override {}
  bool OnCollisionDetected(Collider2d&, const Collision2d::Result&) override { return true; }
  void OnBeginContact(Collider2d&) override {}
  void OnEndContact(Collider2d&) override {}

  Group group;
  int layer = 0;
  // Made before the constructor's body runs, which already uses it. It is handed this body's
  // address, so a body must not move in memory.
  const std::shared_ptr<Collider2dEx> collider = std::make_shared<Collider2dEx>(this);
};

// Static boxes strewn over a square that grows with their number, and circles that bounce among them. The run's random
// generator lays it out.
class ScatteredWorld {
 public:
  // The side grows with the root of the number, which leaves 16 units of area to each box: 200
  // boxes give a side of about 56.6.
  ScatteredWorld(int numBoxes, int numSmall, int numLarge = 0) : _side(4 * std::sqrt(static_cast<float>(numBoxes))) {
    for (int i = 0; i < numBoxes; ++i) {
      // Drawn in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed and the layout would then depend on the compiler. Values within
      // braces are evaluated from left to right.
      const Vector2 position = AnyPlace();
      boxes.emplace_back(Group::STATIC, ColliderShape::Box, position,
                         Vector2{Random::Float(0.3f, 1), Random::Float(0.3f, 1)});
    }
    for (int i = 0; i < numSmall + numLarge; ++i) {
      const bool isSmall = i < numSmall;
      circles.emplace_back(isSmall ? Group::SMALL : Group::LARGE, ColliderShape::Sphere, AnyPlace(),
                           Vector2(isSmall ? 0.25f : 1));
      circles.back().collider->Velocity(5.0f * Random::InsideUnitCircle());
    }
  }

  std::unique_ptr<CollisionWorld2d> Load() const {
    // Room for four contacts per circle, so 80 circles get 320.
    auto world = std::make_unique<CollisionWorld2d>(16, 4, 4 * static_cast<int>(circles.size()));
    for (const auto* bodies : {&boxes, &circles}) {
      for (const PlainBody& body : *bodies) world->AddCollider(body.collider);
    }
    // Built once, after the last box has been added.
    world->RefreshStaticCollisionTree();
    return world;
  }

  void Step(CollisionWorld2d& world) {
    constexpr float DT = 1.0f / 60;
    for (PlainBody& circle : circles) {
      Collider2dEx& collider = *circle.collider;
      // Answers the contacts that the previous pass found, so the first step has none to answer.
      // The new pass comes last, when every circle has moved.
      const auto [deltaPos, deltaVel] = collider.DoSimpleCollisionResponse(1, 0);
      // Wrapping comes before the integration, so a circle may stand slightly outside the square
      // during the pass; the next step brings it back.
      collider.Transform({Wrapped(collider.Position() + deltaPos), 0});
      collider.Velocity(collider.Velocity() + deltaVel);
      collider.Integrate(DT, 0);
    }
    world.OnUpdate(DT);
  }

  // Deques, because adding to their end leaves the existing bodies where they are.
  std::deque<PlainBody> boxes;
  std::deque<PlainBody> circles;

 private:
  Vector2 AnyPlace() const { return {Random::Float(0, _side), Random::Float(0, _side)}; }
  Vector2 Wrapped(Vector2 point) const { return {Math::Repeat(point.x, _side), Math::Repeat(point.y, _side)}; }

  float _side;
};

}  // namespace VeltoPhysics
