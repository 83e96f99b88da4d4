/*
 * Pins down the narrow phase: which shapes touch, with what normal, position, penetration and
 * time, and how one of several candidate results is chosen. Tables of shape pairs and rays run
 * through the public entries, while further tests reach the sorting buffer, the cache slots and
 * the closest point solver beneath them. Normals point from the second shape towards the first,
 * and positions lie on the second shape unless one centre is inside the other shape. Several calls
 * share one result, so each must either fill it wholly or leave it alone.
 */
#include "physics/collision/collision_2d.h"

#include "physics/collision/collision_test.h"
#include "physics/collision/gjk_2d_solver.h"
#include "support/allocation_counter.h"

namespace VeltoPhysics::Collision2d {
namespace {

using testing::ElementsAre;

void ExpectResult(const Result& actual, const Result& expected) {
  EXPECT_THAT(actual._normal, IsNear(expected._normal));
  EXPECT_THAT(actual._position, IsNear(expected._position));
  EXPECT_NEAR(actual._penetration, expected._penetration, 1e-4f);
  EXPECT_NEAR(actual._time, expected._time, 1e-4f);
}

class Collision2dTest : public CollisionTest {
 protected:
  // These helpers change the collider they are given and return it, so that calls can be nested
  // inside a table row.
  static Collider2dEx& Turned(Collider2dEx& collider, float angle) {
    collider.Rotation(angle);
    return collider;
  }
  static Collider2dEx& Shifted(Collider2dEx& collider, Vector2 offset) {
    collider.SetOffsetExtents(offset, collider.Extents(), false);
    return collider;
  }
  // Setting a position does not count as motion, so the body is put back by the motion and
  // integrated over one second. It ends where it began, with the motion as its delta.
  static Collider2dEx& MovedBy(Collider2dEx& collider, Vector2 motion) {
    collider.Position(collider.Position() - motion);
    collider.Velocity(motion);
    collider.Integrate(1, 0);
    return collider;
  }
  // Two steps under y = 0 and y = 0.5, the lower one first, after two triangles that do not exist.
  Collider2dEx& Steps() {
    Collider2dEx& steps =
        VertexShape(ColliderShape::Triangles, {{-4, 0}, {4, 0}, {0, -4}, {-4, 0.5f}, {4, 0.5f}, {0, -4}});
    steps.AddTriangle(0, 1, 6);
    steps.AddTriangle(-1, 1, 2);
    steps.AddTriangle(0, 1, 2);
    steps.AddTriangle(3, 4, 5);
    return steps;
  }

  // No test expects 7 from a calculation, so a 7 left in place shows that nothing was written.
  Result result{{7, 7}, {7, 7}, 7, 7};
};

TEST_F(Collision2dTest, EveryPairOfShapesGivesItsContactThroughBothEntries) {
  const float root2 = std::sqrt(2.0f);
  const struct {
    const char* name;
    Collider2d &a, &b;
    Result expected;
  } cases[] = {
      {"circles", Circle({0, 0}), Circle({1.5f, 0}), {{-1, 0}, {0.5f, 0}, 0.5f}},
      {"circles that touch", Circle({0, 0}), Circle({3, 0}, 2), {{-1, 0}, {1, 0}, 0}},
      {"circles apart", Circle({0, 0}), Circle({2.5f, 0}), {{-1, 0}, {1.5f, 0}, -0.5f}},
      {"circles with one centre", Circle({1, 1}), Circle({1, 1}), {{0, 0}, {1, 1}, 2}},
      {"circle, box", Circle({0, 1.5f}), Box({0, 0}), {{0, 1}, {0, 1}, 0.5f}},
      {"box, circle", Box({0, 0}), Circle({0, 1.5f}), {{0, -1}, {0, 0.5f}, 0.5f}},
      {"circle in a box", Circle({0.5f, 0.2f}), Box({0, 0}), {{1, 0}, {0.75f, 0.2f}, 0.5f}},
      {"circle amid a box", Circle({0, 0}), Box({0, 0}), {{1, 0}, {0.5f, 0}, 1}},
      {"circle, turned box", Circle({0, 2}), Turned(Box({0, 0}), Math::PI / 4), {{0, 1}, {0, root2}, root2 - 1}},
      {"offset circle", Turned(Shifted(Circle({0, 6.5f}), {-5, 0}), Math::PI / 2), Box({0, 0}), {{0, 1}, {0, 1}, 0.5f}},
      {"falling box", MovedBy(Box({1, 1}), {0, -0.125f}), Box({2.5f, 0}), {{-1, 0}, {1.5f, 0.5f}, 0.5f}},
      {"leaving box", MovedBy(Box({1, 1}), {-0.25f, 0}), Box({2.5f, 0}), {{0, 1}, {1.75f, 1}, 1}},
      {"turned boxes apart", Turned(Box({0, 3}), Math::PI / 4), Box({0, 0}), {{0, 1}, {0, 1}, root2 - 2}},
      {"first triangle touched", Circle({0, 0.75f}), Steps(), {{0, 1}, {0, 0}, 0.25f}},
      {"nearest triangle", Steps(), Circle({0, 2}), {{0, -1}, {0, 1}, -0.5f}},
      {"thick line",
       Circle({1, 1}),
       VertexShape(ColliderShape::LineList, {{0, 0}, {2, 0}}, 0.5f),
       {{0, 1}, {1, 0.5f}, 0.5f}},
      {"inside a line's hull",
       Circle({1, 1}, 0.1f),
       VertexShape(ColliderShape::LineList, {{4, 0}, {0, 0}, {0, 4}}),
       {{0, 0}, {1, 1}, 0.1f}},
  };
  // Both entries must agree on each row. A penetration of exactly 0 counts as touching, and with
  // the third argument false a miss is filled in too.
  for (const auto test : {IsCollidersIntersect, IsCollidersIntersectV2}) {
    for (const auto& [name, a, b, expected] : cases) {
      SCOPED_TRACE(name);
      EXPECT_EQ(test(a, b, false, 0, result), expected._penetration >= 0);
      ExpectResult(result, expected);
    }
  }
  // The loops above have already run each pair, so buffers that grow once are not counted here.
  EXPECT_EQ(CountAllocations([&] {
              for (const auto& pair : cases) IsCollidersIntersect(pair.a, pair.b, true, 0, result);
            }),
            0);
}

TEST_F(Collision2dTest, ShapesWithNothingToTestLeaveTheResultAlone) {
  // With the third argument true, bounds that do not meet end the test before any result is
  // written.
  EXPECT_FALSE(IsCollidersIntersect(Circle({0, 0}), Circle({9, 0}), true, 0, result));
  EXPECT_FALSE(IsCollidersIntersect(Box({0, 0}), VertexShape(ColliderShape::Triangles, {{0, 0}}), false, 0, result));
  EXPECT_FALSE(IsCollidersIntersect(Box({0, 0}), VertexShape(ColliderShape::LineList, {}), false, 0, result));
  Collider2d& cylinder = *Make("cylinder", Group::LARGE, ColliderShape::Cylinder, {0, 0}).collider;
  EXPECT_FALSE(IsCollidersIntersect(cylinder, Box({0, 0}), false, 0, result));
  EXPECT_THAT(TakeErrors(), OneWith("transformed vertices of non-vertex shape"));
  EXPECT_EQ(result._penetration, 7);
}

TEST_F(Collision2dTest, BoxesKeepTheSideOfTheirContactUnlessItFitsNone) {
  Collider2d& a = Box({1, 1});
  Collider2d& b = Box({2.5f, 0});
  ContactManager2d contacts(1);
  // The contact is stored with b first, so its normal reads (0, 1) for a. That keeps the contact
  // on top with its overlap of 1, although the overlap along x is only 0.5.
  contacts.OnCollisionDetected(b, a, {{0, -1}, {}});
  EXPECT_TRUE(AxisAlignedBoxBoxTest(a, b, 0, result));
  ExpectResult(result, {{0, 1}, {1.75f, 1}, 1});

  // This normal matches no side of a box, so ChooseResult rejects the old result. The box test
  // then falls back to the smallest overlap, 2 - 1.5 = 0.5 along x.
  contacts.OnCollisionDetected(a, b, {{0.6f, 0.8f}, {}});
  EXPECT_EQ(ChooseResult(a, b, 0, {&result, 1}), -1);
  EXPECT_TRUE(AxisAlignedBoxBoxTest(a, b, 0, result));
  ExpectResult(result, {{-1, 0}, {1.5f, 0.5f}, 0.5f});
}

TEST_F(Collision2dTest, SortingIsStableAndStopsAtSixteen) {
  const std::span results = _GetResultsBuffer(20);
  // Integer division makes equal pairs: 10, 10, 9, 9, 8, 8 and so on.
  for (int i = 0; i < 20; ++i) results[i]._penetration = static_cast<float>(10 - i / 2);
  EXPECT_EQ(SortResultsByPenetration(results.first(4)), 4);
  // Smallest penetration comes first, and equals keep their order: the nines at 2 and 3, then the
  // tens at 0 and 1.
  EXPECT_THAT(std::vector(_sortMap().begin(), _sortMap().begin() + 4), ElementsAre(2, 3, 0, 1));
  // Entries 16 to 19 are smaller still but are not looked at. Among the first sixteen, 14 and 15
  // tie at 3 and the earlier one wins.
  EXPECT_EQ(ChooseResult(Box({0, 0}), Box({0, 0}), 0, results), 14);
  EXPECT_THAT(TakeWarnings(), ElementsAre("[Collision2d] Only sorting first 16 results!"));
}

TEST_F(Collision2dTest, SlotsAreSnapshotsAndBadOnesAnswerFalse) {
  Collider2dEx& box = Box({0, 0});
  const int snapshot = CacheCollider(box);
  const int bare = CacheBounds({0.5f, -1}, {3, 1});
  // The slot keeps the bounds from when it was filled, so moving the box away does not matter.
  box.Position({50, 0});
  EXPECT_TRUE(AxisAlignedBoxBoxTest(snapshot, bare, 0, result));
  // A slot made from bare bounds has no shape for the solver to work on, and slot 2 has not been
  // filled yet.
  EXPECT_FALSE(GenericGjkTest(snapshot, bare, 0, result));
  EXPECT_FALSE(IsBoundsIntersect(snapshot, 2));

  // These two fill the last of the four slots, so the next request is refused. Its index must
  // still be harmless to pass on.
  CacheCollider(box);
  CacheCollider(box);
  const int refused = CacheBounds({0, 0}, {1, 1});
  EXPECT_THAT(TakeMessages(), ElementsAre("[Collision2d] Failed to cache bounds, all 4 cache slots in use"));
  EXPECT_FALSE(QuickBoundsTest(refused, snapshot, 0, result));
  EXPECT_EQ(ChooseResult(snapshot, refused, 0, {&result, 1}), -1);
}

TEST_F(Collision2dTest, RaysHitWhereTheyEnter) {
  const struct {
    const char* name;
    Ray2d ray;
    Collider2d& target;
    std::optional<Result> hit;
  } cases[] = {
      {"box", {{-2, 0}, {4, 0}}, Box({0, 0}), {{{-1, 0}, {-1, 0}, 0, 0.25f}}},
      {"corner", {{2, 2}, {-2, -2}}, Box({0, 0}), {{{0, 1}, {1, 1}, 0, 0.5f}}},
      {"turned box", {{5, 0}, {-8, 0}}, Turned(Box({0, 0}, {4, 1}), Math::PI / 2), {{{1, 0}, {1, 0}, 0, 0.5f}}},
      {"past a box", {{-2, 1}, {4, 1}}, Box({0, 0}), {}},
      {"from inside a box", {{0, 0}, {4, 0}}, Box({0, 0}), {}},
      {"offset circle", {{-2, 5}, {4, 0}}, Shifted(Circle({0, 0}), {0, 5}), {{{-1, 0}, {-1, 5}, 0, 0.25f}}},
      {"short of a circle", {{-2, 0}, {0.5f, 0}}, Circle({0, 0}), {}},
      {"from inside a circle", {{0, 0}, {4, 0}}, Circle({0, 0}), {}},
      {"endless", {{-2, 0}, {ENDLESS, 0}}, Circle({0, 0}), {}},
  };
  // Time is the fraction of the ray travelled: from x = -2 by 4, the side at -1 is reached at
  // 0.25. Starting inside a shape is no hit, and neither is a ray of infinite length.
  for (const auto& [name, ray, target, hit] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IsRayIntersect(ray, target, false, result), hit.has_value());
    if (hit) ExpectResult(result, *hit);
  }
  EXPECT_FALSE(IsRayIntersect({{0, 5}, {0, -9}}, Steps(), true, result));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[Collision2d] Raycast with collider type 'Triangles' is unsupported"));
}

TEST_F(Collision2dTest, EachShapeContainsItsOwnPoints) {
  Collider2dEx& withSliver = Steps();
  // A triangle without area must not claim the outside point.
  withSliver.AddTriangle(0, 0, 1);
  const struct {
    Collider2d& shape;
    Vector2 inside, outside;
  } cases[] = {
      {Turned(Shifted(Box({0, 0}), {3, 0}), Math::PI / 2), {0.9f, 3.9f}, {3, 0}},
      {Shifted(Circle({0, 0}), {3, 0}), {4, 0}, {3.8f, 0.8f}},
      {VertexShape(ColliderShape::LineList, {{0, 0}, {4, 0}, {4, 4}}, 0.5f), {1, 0.5f}, {2, 2}},
      {VertexShape(ColliderShape::ConvexVertices, {{0, 0}, {4, 0}, {4, 4}}, 0.5f), {2, 2.5f}, {2, 3}},
      {withSliver, {0, 0.25f}, {0, 0.75f}},
  };
  // The outside points are near misses: (3, 0) is where the box's centre would be unturned, (3.8,
  // 0.8) is within the circle's bounds, and (2, 2) is in the line's hull but 2 away from the line
  // itself.
  for (const auto& [shape, inside, outside] : cases) {
    SCOPED_TRACE(ToText(shape.Shape()));
    EXPECT_TRUE(shape.ContainsPoint(inside));
    EXPECT_FALSE(shape.ContainsPoint(outside));
  }
}

class Gjk2dSolverTest : public RunTest {
 protected:
  // The returned reference belongs to the one solver, so the next Solve overwrites what it shows.
  const Gjk2dSolver::Result& Solve(std::initializer_list<Vector2> a, std::initializer_list<Vector2> b) {
    _solver.Reset();
    for (const Vector2& point : a) _solver.AddVertexA(point);
    for (const Vector2& point : b) _solver.AddVertexB(point);
    _solver.Solve();
    return _solver.LastResult();
  }

 private:
  Gjk2dSolver _solver;
};

TEST_F(Gjk2dSolverTest, NamesEachContributingPointOnce) {
  // A's single point pairs with all three corners of B, yet must be listed once with the weights
  // added up. The corners balance at the origin: 0.25 * -1 + 0.25 * -1 + 0.5 * 1 = 0 in y.
  const auto& result = Solve({{0, 0}}, {{-1, -1}, {1, -1}, {0, 1}});
  EXPECT_THAT(result._vertexWeightsA, ElementsAre(1));
  EXPECT_THAT(result._vertexIndicesB, ElementsAre(0, 1, 2));
  EXPECT_THAT(result._vertexWeightsB, ElementsAre(0.25f, 0.25f, 0.5f));
}

TEST_F(Gjk2dSolverTest, NeverReturnsToADroppedPoint) {
  // The answer lies 0.6 of the way from (0, -2) to (-2, -3), so both ends of that edge must
  // survive the search.
  EXPECT_THAT(Solve({{3, 0}, {0, -2}, {1, -2}, {-2, -3}}, {{-2, -1}})._pointA, IsNear(Vector2(-1.2f, -2.6f)));
}

TEST_F(Gjk2dSolverTest, BadInputIsLoggedAndGivesZero) {
  // Leaves a result other than zero behind, so that the zeros below cannot be leftovers.
  Solve({{1, 1}}, {{2, 2}});
  EXPECT_EQ(Solve({{1, 1}}, {})._pointA, Vector2(0));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[Gjk2d] Bad simplex vertex count: 0"));
  EXPECT_EQ(Solve({{NOT_A_NUMBER, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}})._pointB, Vector2(0));
  EXPECT_THAT(TakeErrors(), ElementsAre("[Gjk2d] This shouldn't happen!"));
}

TEST_F(Gjk2dSolverTest, FindsTheClosestPointInEveryRegionOfATriangle) {
  const Vector2 a(0, 0), b(4, 1), c(1, 3);
  for (int i = 0; i < 500; ++i) {
    // The square reaches well past the triangle on each side, so the points fall beside its
    // corners and edges as well as inside.
    const Vector2 p{Random::Float(-3, 7), Random::Float(-3, 7)};
    const float toEdges =
        std::min({glm::distance(p, ClosestPointOnLine(a, b, p)), glm::distance(p, ClosestPointOnLine(b, c, p)),
                  glm::distance(p, ClosestPointOnLine(c, a, p))});
    const Vector3 weights = Gjk2dSolver::ClosestPoint3(a, b, c, p);
    // The weights must rebuild a point as near as the best of the three edges, or p itself when
    // the triangle contains it.
    EXPECT_NEAR(glm::distance(p, weights.x * a + weights.y * b + weights.z * c),
                TriangleContainsPoint(a, b, c, p, false) ? 0 : toEdges, 1e-3f);
  }
}

}  // namespace
}  // namespace VeltoPhysics::Collision2d
