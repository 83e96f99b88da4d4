/*
 * Covers the geometry under the collision tests: boxes and rays as plain values, then colliders
 * with their bounds, vertices, motion, contact response and debug outline. The collider tests
 * build bodies through CollisionTest, change one and compare bounds or deltas with numbers worked
 * out by hand. Misuse is expected to be logged and otherwise ignored, so those tests take the log
 * as well as the state.
 */
#include "physics/collision/collision_test.h"
#include "platform/render/immediate.h"

namespace VeltoPhysics {
namespace {

using testing::ElementsAre;

void ExpectBounds(const Bounds2d& bounds, Vector2 min, Vector2 max) {
  EXPECT_THAT((std::array{bounds.Min(), bounds.Max()}), ElementsAre(IsNear(min), IsNear(max)));
}

TEST(Bounds2dTest, GrowsEachAxisByItselfAndTakesAnInvalidBoxAsItIs) {
  Bounds2d bounds = Bounds2d::Invalid;
  bounds._pointX(2);
  bounds.AddPoint({5, 6});
  // x has seen 2 and 5 but y only 6, so the box is flat, which shows that the axes grow
  // independently.
  ExpectBounds(bounds, {2, 6}, {5, 6});
  bounds.AddBounds(Bounds2d::Invalid);
  // Invalid is not skipped when merged: its raw minimum of 1 pulls both lower edges down.
  ExpectBounds(bounds, {1, 1}, {5, 6});
  // Padding goes left, right, top, bottom: 1 - 1 = 0, 5 + 2 = 7, 6 + 3 = 9 and 1 - 4 = -3.
  bounds.AddPadding(1, 2, 3, 4);
  ExpectBounds(bounds, {0, -3}, {7, 9});

  EXPECT_TRUE(bounds.Intersects({{7, 9}, {8, 10}}));
  EXPECT_FALSE(bounds.Intersects({{7, 9.1f}, {8, 10}}));
  EXPECT_TRUE(bounds.Contains(bounds));
  // A quarter turn maps (x, y) to (-y, x), so y from -3 to 9 becomes x from -9 to 3.
  bounds.Rotate(Math::PI / 2);
  ExpectBounds(bounds, {-9, 0}, {3, 7});
}

TEST(Ray2dTest, HasADirectionForAnyLengthAboveZero) {
  // The third argument scales the direction: length 5 * 2 = 10, ending at (1 - 6, 1 + 8) = (-5,
  // 9).
  const Ray2d scaled({1, 1}, {-3, 4}, 2);
  EXPECT_EQ(scaled._pLength(), 10);
  ExpectBounds(scaled._pBounds(), {-5, 1}, {1, 9});
  EXPECT_THAT(Ray2d({0, 0}, {1e-8f, 0})._pDirection(), IsNear(Vector2(1, 0)));
  EXPECT_EQ(Ray2d({1, 1}, {0, 0})._pEnd(), Vector2(1, 1));
}

class Collider2dTest : public CollisionTest {
 protected:
  std::vector<Vector2> buffer;
};

TEST_F(Collider2dTest, BoundsFollowTheOwnerAndRecoverFromNaN) {
  Collider2dEx& box = Box({NOT_A_NUMBER, 0});
  // The negative extent counts as 2. Turned by 90 degrees, the offset becomes (0, 1) and the
  // extents (1, 2), so y runs from 1 - 2 to 1 + 2.
  box.SetOffsetExtents({1, 0}, {-2, 1}, false);
  box.Position({0, 0});
  box.Rotation(Math::PI / 2);
  ExpectBounds(box.Bounds(), {-1, -1}, {1, 3});

  box.VertexShapeRadius(3);
  ExpectBounds(box.Bounds(), {-1, -1}, {1, 3});
  EXPECT_EQ(box.VertexShapeRadius(), 0);
}

TEST_F(Collider2dTest, TransformedVerticesStayWhereTheyWereFixed) {
  Collider2dEx& hull = VertexShape(ColliderShape::ConvexVertices, {{0, 0}, {2, 0}, {0, 4}}, 0.5f);
  hull.Position({10, 0});
  EXPECT_EQ(hull.GetTransformedVertices(buffer, false, true), &buffer);
  // From here the vertices are fixed in world space, so the later move to (50, 50) has no effect
  // on them. The getter then returns the collider's own list and leaves the caller's buffer empty.
  hull.TransformVertices();
  hull.Position({50, 50});
  hull.AddVertex({9, 9});
  EXPECT_THAT(TakeErrors(), OneWith("after existing vertices have been transformed"));

  ExpectBounds(hull.Bounds(), {9.5f, -0.5f}, {12.5f, 4.5f});
  EXPECT_THAT(*hull.GetTransformedVertices(buffer, false, true),
              ElementsAre(Vector2(10, 0), Vector2(12, 0), Vector2(10, 4)));
  EXPECT_TRUE(buffer.empty());

  // Resetting lifts the fixing, so new vertices follow the position again: 50 + 1 = 51.
  hull.ResetVertices();
  hull.AddVertex({1, 1});
  EXPECT_THAT(hull.Centre(), IsNear(Vector2(51, 51)));
}

TEST_F(Collider2dTest, MisuseIsLoggedAndChangesNothing) {
  Collider2dEx& box = Box({0, 0});
  box.AddVertex({5, 5});
  box.ResetVertices();
  box.TransformVertices();
  box.AddTriangle(0, 1, 2);
  box.ResetTriangles();
  EXPECT_EQ(TakeErrors().size(), 5);
  ExpectBounds(box.Bounds(), {-1, -1}, {1, 1});

  Collider2d ownerless(nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Collider2d] Must have owner!"));
  ownerless.Initialise(ColliderShape::Sphere, {1, 0}, {1, 1}, false);
  EXPECT_TRUE(ownerless.ContainsPoint({2, 0}));
}

TEST_F(Collider2dTest, IntegratingIsMotionAndSettingThePositionIsNot) {
  Collider2dEx& circle = Circle({5, 0});
  circle.Velocity({3, 4});
  // The step moves at the full speed of 5 and only then takes 2.5 off it, leaving (1.5, 2). A
  // larger loss, such as 9, stops at zero instead of reversing.
  circle.Integrate(1, 2.5f);
  EXPECT_EQ(circle.DeltaPos(), Vector2(3, 4));
  EXPECT_THAT(circle.Velocity(), IsNear(Vector2(1.5f, 2)));
  circle.Integrate(1, 9);
  EXPECT_EQ(circle.Velocity(), Vector2(0));
  circle.Position({0, 0});
  EXPECT_EQ(circle.DeltaPos(), Vector2(0));
}

TEST_F(Collider2dTest, ResponseBouncesOnceLimitsFrictionAndPushesOutOnlyOnce) {
  Collider2dEx& ball = Circle({0, 0});
  ball.Velocity({4, -2});
  Collider2dEx& trigger = Box({0, 0});
  trigger.IsTrigger(true);
  ContactManager2d contacts(3);
  // The trigger's depth of 9 must not show in any response below.
  contacts.OnCollisionDetected(ball, trigger, {{1, 0}, {}, 9});
  // The ball comes second here, so the normal is flipped to (0, 1) for it, the same as in the next
  // contact.
  contacts.OnCollisionDetected(Box({0, 0}), ball, {{0, -1}, {}, 0.5f});
  contacts.OnCollisionDetected(ball, Box({0, 0}), {{0, 1}, {}, 0.3f});

  // Two contacts share a normal, so the ball is pushed by the deeper 0.5 and not by the sum of
  // 0.8.
  EXPECT_EQ(ball.DoSimpleCollisionResponse(0.5f, 0).deltaPos, Vector2(0, 0.5f));
  // Bounce gives 2 * (1 + 0.5) = 3 upwards, and friction takes 0.5 * 3 = 1.5 from the sideways
  // speed.
  EXPECT_EQ(ball.DoSimpleCollisionResponse(0.5f, 0.5f).deltaVel, Vector2(-1.5f, 3));
  // Contacts that persist no longer bounce: only the 2 going in is cancelled. Friction of 9 * 2 =
  // 18 is capped at the sideways speed of 4.
  for (Contact2d* contact : contacts.ActiveContacts()) contact->State(ContactState::Persist);
  EXPECT_EQ(ball.DoSimpleCollisionResponse(0.5f, 9).deltaVel, Vector2(-4, 2));
}

TEST_F(Collider2dTest, DrawsItsOutlineInEditorModeOnly) {
  const auto countLines = [](Collider2d& collider) {
    const size_t before = Immediate::Lines().size();
    collider.DebugRenderShape(AsItIs, Colors::RED);
    return Immediate::Lines().size() - before;
  };
  EXPECT_EQ(countLines(Box({0, 0})), 0);

  options.isEditor = true;
  Restart();
  EXPECT_EQ(countLines(Circle({3, 0})), 17);
  // The index counts from the circle's first line, because nothing was drawn before it.
  EXPECT_THAT(Immediate::Lines()[4].to, IsNear(Vector3(3, 1, 0)));
  EXPECT_EQ(countLines(Box({0, 0})), 5);
  Collider2dEx& lines = VertexShape(ColliderShape::LineList, {});
  for (int i = 0; i < 40; ++i) lines.AddVertex({i, 0});
  EXPECT_EQ(countLines(lines), 39);
  Collider2dEx& triangles = VertexShape(ColliderShape::Triangles, {{0, 0}, {1, 0}, {0, 1}});
  // Index 3 is past the last vertex, so only the second triangle adds its three lines.
  triangles.AddTriangle(0, 1, 3);
  triangles.AddTriangle(0, 1, 2);
  EXPECT_EQ(countLines(triangles), 3);
}

}  // namespace
}  // namespace VeltoPhysics
