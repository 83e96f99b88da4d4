/*
 * Shared base for the collision tests: a body that records its notices, and a fixture that makes,
 * owns and deletes such bodies. Make points each new body at the fixture's one list, so notices
 * from different bodies stay in the order they came. Tests then read that list with TakeNotices,
 * or hook a body's callbacks to act in the middle of a collision step.
 */
#pragma once

#include "physics/collision/scattered_world.h"
#include "support/run_test.h"

namespace VeltoPhysics {

inline constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();

inline Vector3 AsItIs(Vector3 point) { return point; }

// An owner that writes down its notices, and does what a test wants when it is asked about a collision.
class Body : public PlainBody {
 public:
  using PlainBody::PlainBody;

  // The owner's type is checked before the cast, so a collider whose owner is not a Body gets a
  // fixed name instead.
  static std::string NameOf(const Collider2d& other) {
    return other.IsOwnerType<Body>() ? other.OwnerAsType<Body>()->name : "gone";
  }
  std::string ToString() const override { return name; }

  void OnAddRemove(CollisionWorld2d&, bool isAdd) override {
    notices->push_back(name + (isAdd ? " added" : " removed"));
    // Runs after the notice is written, so the record is complete whatever the callback does.
    if (onAddRemove) onAddRemove();
  }
  bool OnCollisionDetected(Collider2d&, const Collision2d::Result& result) override {
    // Calling a copy keeps the function alive if it deletes the body that holds it. With no action
    // set, the collision is accepted.
    const auto action = onDetected;  // which may destroy this body
    return !action || action(result);
  }
  void OnBeginContact(Collider2d& other) override { notices->push_back(name + " meets " + NameOf(other)); }
  void OnEndContact(Collider2d& other) override { notices->push_back(name + " leaves " + NameOf(other)); }

  std::string name;
  // Not owned, and used without a null check, so a body made outside Make must set it first.
  std::vector<std::string>* notices = nullptr;
  std::function<void()> onAddRemove;
  std::function<bool(const Collision2d::Result&)> onDetected;
};

class CollisionTest : public RunTest {
 protected:
  Body& Make(std::string name, Group group, ColliderShape shape, Vector2 position, Vector2 extents = {1, 1}) {
    // The vector holds pointers, so a returned reference survives later calls to Make and ends
    // only with Delete or the fixture.
    Body& body = *_bodies.emplace_back(std::make_unique<Body>(group, shape, position, extents));
    body.name = std::move(name);
    body.notices = &_notices;
    return body;
  }
  void Delete(const Body& body) {
    std::erase_if(_bodies, [&](const auto& owned) { return owned.get() == &body; });
  }

  Collider2dEx& Circle(Vector2 position, float radius = 1) {
    return *Make("circle", Group::LARGE, ColliderShape::Sphere, position, Vector2(radius)).collider;
  }
  Collider2dEx& Box(Vector2 position, Vector2 extents = {1, 1}) {
    return *Make("box", Group::LARGE, ColliderShape::Box, position, extents).collider;
  }
  Collider2dEx& VertexShape(ColliderShape shape, std::initializer_list<Vector2> vertices, float radius = 0) {
    Collider2dEx& collider = *Make("vertices", Group::LARGE, shape, {0, 0}).collider;
    for (const Vector2& vertex : vertices) collider.AddVertex(vertex);
    collider.VertexShapeRadius(radius);
    return collider;
  }

  // Empties the list as it returns it, so each check sees only what came since the last one.
  std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

  static std::vector<std::string> Names(std::span<const ColliderPtr> colliders) {
    std::vector<std::string> names;
    for (const ColliderPtr& collider : colliders) names.push_back(Body::NameOf(*collider));
    return names;
  }

 private:
  // Declared before the bodies and so destroyed after them, which keeps the list valid while they
  // are torn down.
  std::vector<std::string> _notices;
  std::vector<std::unique_ptr<Body>> _bodies;
};

}  // namespace VeltoPhysics
