/*
 * Checks the triangle tests, the outlines and areas built on them, and the random points drawn
 * from areas and point lists. AddArea makes an area from code and leaves it without triangles,
 * while LoadSquare reads one from scene text, which may bring stored triangles. A triangle is
 * three indices into the vertices, so moving or removing a vertex affects the areas worked out
 * earlier. Several tests therefore follow when areas are recalculated and what still counts before
 * that.
 */
#include "math/math_helper.h"
#include "math/polygons/point_list.h"
#include "math/polygons/poly_area.h"
#include "math/triangle_tests.h"
#include "platform/geometry/random.h"
#include "platform/render/immediate.h"
#include "support/run_test.h"

using namespace testing;
using namespace VeltoPhysics::Collision2d;

namespace {

using Outline = std::vector<Vector2>;

// Both outlines run clockwise, which the expected windings and triangle indices below rely on.
const Outline SQUARE{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const Outline L_SHAPE{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

TEST(TriangleTestsTest, ContainmentHoldsForBothWindingsAndFarFromTheOrigin) {
  // At the second corner products of the coordinates reach 3.5e9, where neighbouring floats lie
  // 256 apart. A test that multiplied them before taking differences would lose a triangle of this
  // size.
  for (const Vector2& a : {Vector2(0, 0), Vector2(50000, -70000)}) {
    Vector2 b = a + Vector2(2, 0), c = a + Vector2(0, 2);
    // Swapping b and c after the first pass turns the winding round for the second.
    for (int winding = 0; winding < 2; ++winding, std::swap(b, c)) {
      EXPECT_TRUE(TriangleContainsPoint(a, b, c, a + 0.5f, true));
      // a + 1 lies exactly on the long side, which counts as inside when the last argument is
      // false and as outside when it is true.
      EXPECT_TRUE(TriangleContainsPoint(a, b, c, a + 1.f, false));
      EXPECT_FALSE(TriangleContainsPoint(a, b, c, a + 1.f, true));
      EXPECT_FALSE(TriangleContainsPoint(a, b, c, a + 1.125f, false));
    }
  }
}

TEST(TriangleTestsTest, OverlapIncludesTouchingAndEnclosing) {
  const auto overlaps = [](Rect rect) { return TriangleOverlapsRect({0, 0}, {4, 0}, {0, 4}, rect); };
  for (const Rect& rect : {Rect{1, 1, 1, 1}, {4, 0, 1, 1}, {-1, -1, 9, 9}}) EXPECT_TRUE(overlaps(rect)) << rect.x;
  for (const Rect& rect : {Rect{3, 3, 1, 1}, {-2, 1, 1, 1}, {NAN, 0, 1, 1}}) EXPECT_FALSE(overlaps(rect)) << rect.x;
  // What is left of this one has seven corners.
  EXPECT_TRUE(TriangleOverlapsRect({-4, -3}, {8, 9}, {2, 1}, {0, 0, 4, 4}));
}

class PolygonsTest : public RunTest {
 protected:
  PolyArea& AddArea(const Outline& outline) {
    auto& area = Add<PolyArea>();
    for (const Vector2& point : outline) area.AddVertex({point, 0}, false);
    return area;
  }

  PolyArea& LoadSquare(std::string_view moreFields) {
    // The extra fields go straight after the list of vertices, so they have to begin with a comma.
    // The first vertex has a depth of 3 that the area must flatten.
    LoadScene(Format(R"([{{"name": "Lawn", "position": [10, 0, 5], "components": {{"PolyArea": {{"vertices": [
        {{"localPos": [0, 0, 3]}}, {{"localPos": [0, 1, 0]}}, {{"localPos": [1, 1, 0]}}, {{"localPos": [1, 0, 0]}}]
        {} }} }} }}])",
                     moreFields));
    return Get<PolyArea>("Lawn");
  }
};

TEST_F(PolygonsTest, ClassifiesAndTriangulatesOutlines) {
  struct Case {
    Outline outline;
    bool isConvex, isClockwise;
    std::vector<int> triangles;
  };
  // The fourth and fifth outlines have a vertex in the middle of a straight side, which must still
  // count as convex. In the fifth, cutting off 3, 0, 1 first would leave 1, 2, 3 in one line, so
  // the triangles start at 0. The last two, a crossing outline and a mere line, are not simple and
  // give no triangles.
  const Case cases[] = {
      {SQUARE, true, true, {3, 0, 1, 1, 2, 3}},
      {{SQUARE.rbegin(), SQUARE.rend()}, true, false, {3, 0, 1, 1, 2, 3}},
      {L_SHAPE, false, true, {0, 1, 2, 0, 2, 3, 5, 0, 3, 3, 4, 5}},
      {{{0, 0}, {1, 4}, {2, 8}, {2, 0}}, true, true, {3, 0, 1, 1, 2, 3}},
      {{{2, 0}, {2, 2}, {1, 1}, {0, 0}}, true, false, {0, 1, 2, 0, 2, 3}},
      {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, false, {}},
      {{{0, 0}, {1, 1}}, false, false, {}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    const PolyArea& area = AddArea(expected.outline);
    EXPECT_EQ(area._pIsSimplePolygon(), !expected.triangles.empty());
    EXPECT_EQ(area._pIsConvexPolygon(), expected.isConvex);
    EXPECT_EQ(area._pIsClockwisePolygon(), expected.isClockwise);
    EXPECT_EQ(area.TriangulatePolygon(false), expected.triangles);
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PolygonsTest, GivesUpOnAnOutlineWithoutEars) {
  // Four points in one line have no corner to cut off, so the search stops after one triangle,
  // with a warning. With NaN it must still end, with no more than two triangles.
  EXPECT_THAT(AddArea({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).TriangulatePolygon(false), ElementsAre(0, 1, 2));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[LinePath.Triangulate] Failed to find ear"));
  EXPECT_THAT(AddArea({{0, 0}, {NAN, 1}, {1, 1}, {1, 0}}).TriangulatePolygon(false).size(), Le(6u));
}

TEST_F(PolygonsTest, TrianglesOfRandomStarsAddUpToTheirArea) {
  for (int corners = 4; corners < 24; ++corners) {
    Outline star;
    // Odd stars run anticlockwise and even ones clockwise, so both windings are tried.
    const float step = (corners % 2 ? 2 : -2) * Math::PI / corners;
    for (int i = 0; i < corners; ++i) star.push_back(MathHelper::RotateVector2({Random::Float(1, 9), 0}, i * step));
    float doubledArea = 0;
    // The cross products of neighbouring corners add up to twice the signed area, negative for a
    // clockwise star.
    for (int i = 0; i < corners; ++i) doubledArea += MathHelper::Vector2Cross(star[i], star[(i + 1) % corners]);

    PolyArea& area = AddArea(star);
    area.Triangulate(true);
    EXPECT_NEAR(area._pTotalArea(), std::abs(doubledArea) / 2, 1e-3f) << corners;
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PolygonsTest, RandomPointsFallInsideInProportionToArea) {
  PolyArea& area = AddArea(L_SHAPE);
  area.Owner().SetPose({5, 6, 7}, Math::Euler(90, 30, 0));
  // The vertices were added before the object was moved, so their scene positions are stale until
  // this call.
  area.RefreshVerticesScenePos();
  area.Triangulate(false);
  int inFirstTriangle = 0;
  for (int i = 0; i < 1200; ++i) {
    const Vector3 point = area.ChooseRandomPoint();
    const Vector3 local = area.Owner().InverseTransformPoint(point);
    ASSERT_TRUE(Rect(0, 0, 1, 2).Contains(local) || Rect(0, 0, 2, 1).Contains(local));
    ASSERT_TRUE(area.DoesContainScenePoint(point));
    // Of the points in the L, those with y > 2x fill its first triangle, which has an area of 1
    // out of 3. That makes 400 of 1200 draws, with a standard deviation of about 16.
    inFirstTriangle += local.y > 2 * local.x;
  }
  EXPECT_NEAR(inFirstTriangle, 400, 50);
  // This point lies in the notch of the L.
  EXPECT_FALSE(area.DoesContainScenePoint(area.Owner().TransformPoint({1.5f, 1.5f, 0})));
}

TEST_F(PolygonsTest, AnAreaWithoutStoredTrianglesMakesThemOnItsFirstFrame) {
  const PolyArea& area = LoadSquare("");
  Step();
  EXPECT_THAT(TakeWarnings(), ElementsAre("[PolyArea:Lawn] Triangulating at run-time"));
  EXPECT_EQ(area._pTotalArea(), 1);
  EXPECT_EQ(area.SceneBounds(), Bounds::FromCorners({10, 0, 5}, {11, 1, 5}));
  const auto dropDepth = [](Vector3 point) { return Vector2(point); };
  EXPECT_TRUE(area.DoesOverlapSceneRect({10.5f, 0.5f, 3, 3}, dropDepth));
  EXPECT_FALSE(area.DoesOverlapSceneRect({0, 0, 3, 3}, dropDepth));
  // Without a function to project the vertices there is nothing to compare, so the answer is no
  // overlap.
  EXPECT_FALSE(area.DoesOverlapSceneRect({10.5f, 0.5f, 3, 3}, {}));
}

TEST_F(PolygonsTest, StoredTrianglesCountWhicheverWayTheyWind) {
  // The second triangle winds against the first, and the third has an index that does not exist.
  PolyArea& area = LoadSquare(R"(, "triangles": [3, 0, 1, 3, 2, 1, -1, 0, 1], "totalArea": 7)");
  Step();
  // The stored total of 7 is not enough to draw by: until the areas are calculated there is no
  // triangle to choose.
  EXPECT_EQ(area.ChooseRandomTriangle(), -1);
  area.CalculateArea();
  EXPECT_THAT(TakeWarnings(), ElementsAre("[PolyArea] Inconsistent vertex order in triangle 1"));
  // The two sound triangles add 0.5 each, whichever way they wind, and the broken one adds
  // nothing.
  EXPECT_EQ(area._pTotalArea(), 1);
}

TEST_F(PolygonsTest, MovingAVertexUpdatesOnlyItsTrianglesAndOnlyWhenAsked) {
  PolyArea& area = AddArea(SQUARE);
  area.Triangulate(false);
  area.SetVertexLocalPos(0, {-5, -5, 0});
  // With active calculation off, a move just marks the area as out of date.
  EXPECT_TRUE(area._pIsAreaCalculationDirty());
  area._pIsActiveAreaCalculation(true);
  area.SetVertexScenePos(2, {2, 2, 0});
  // Only the triangle of vertices 1, 2 and 3 is worked out again, at 1.5. The one with vertex 0
  // keeps its earlier 0.5 although that vertex has moved.
  EXPECT_EQ(area._pTotalArea(), 2);
  EXPECT_FALSE(area._pIsAreaCalculationDirty());
}

TEST_F(PolygonsTest, TrianglesThatLoseAVertexCountAsNone) {
  PolyArea& area = AddArea(L_SHAPE);
  area.Triangulate(false);
  // Triangles 2 and 3 use vertex 5 and drop out. The first two remain, with areas of 1 and 0.5.
  area.RemoveVertex(5);
  for (int i = 0; i < 30; ++i) ASSERT_THAT(area.ChooseRandomTriangle(), AnyOf(0, 1));
  area.CalculateArea();
  EXPECT_EQ(area._pTotalArea(), 1.5f);

  area.RemoveAllVertices();
  // Without vertices the draw falls back to the place of the object.
  EXPECT_EQ(area.ChooseRandomPoint(), area.Owner().Position());
  EXPECT_FALSE(area.DoesContainScenePoint({0.1f, 1, 0}));
  EXPECT_FALSE(area.DoesOverlapSceneRect({0, 0, 9, 9}, [](Vector3 point) { return Vector2(point); }));
}

TEST_F(PolygonsTest, AFreshAreaInEditorModeIsALineThatContainsNothing) {
  options.isEditor = true;
  Restart();
  auto& area = Add<PolyArea>();
  area.EditorRefresh();
  Step();
  // The starting vertices lie in one line along x, so there is no inside for a point to fall into.
  EXPECT_EQ(area.LocalBounds().Max(), Vector3(2, 0, 0));
  EXPECT_TRUE(area._pIsTriangulated() && area._pIsConvexPolygon() && area._pIsClockwisePolygon());
  EXPECT_FALSE(area.DoesContainScenePoint({5, 5, 0}));
  EXPECT_EQ(Immediate::Lines().size(), 3u);
}

TEST_F(PolygonsTest, NewVerticesContinueOrSplitTheirEdge) {
  auto& path = Add<LinePath>();
  path.AddVertex();
  path.AddVertex();
  // The two vertices stand at 0 and 1. An index of -1 or past the end continues the line to 2,
  // index 0 continues it backwards to -1, and index 1 halves the edge between them.
  for (const auto& [before, x] : {std::pair(-1, 2.f), {2, 2}, {0, -1}, {1, 0.5f}}) {
    EXPECT_EQ(path.GenerateNewVertexPos(before), Vector3(x, 0, 0)) << before;
  }
  path.AddVertex({0, 4, 2}, false);
  path.IsClosed(true);
  // On a closed path, inserting at 0 splits the closing edge from (0, 4, 2) back to the origin.
  path.InsertVertex(0);
  EXPECT_EQ(path.Vertices()[0].LocalPos(), Vector3(0, 2, 1));
  EXPECT_FALSE(path._pIsSimplePolygon());
  // With depth in its points the path does not count as a simple polygon; it has a winding to ask
  // for once it is flat.
  path.Is2d(true);
  EXPECT_TRUE(path._pIsAnticlockwisePolygon());
  path.ReverseVertexOrder();
  EXPECT_TRUE(path._pIsClockwisePolygon());
}

TEST_F(PolygonsTest, APointListDrawsAmongItsPointsOrElseGivesItsOwnPlace) {
  auto& list = Add<PointList>();
  list.Owner().SetPosition({1, 0, 0});
  EXPECT_EQ(list.ChooseRandomPoint(), Vector3(1, 0, 0));
  list.AddVertex();
  // The last argument marks a scene position, so this point stays at 7 although the list itself
  // stands at 1.
  list.AddVertex({7, 0, 0}, true);
  std::set<float> drawn;
  // With two points, 30 even draws would miss one of them about once in 500 million runs.
  for (int i = 0; i < 30; ++i) drawn.insert(list.ChooseRandomPoint().x);
  EXPECT_THAT(drawn, ElementsAre(2, 7));
}

}  // namespace
