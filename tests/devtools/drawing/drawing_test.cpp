/*
 * Draws debug shapes into a single frame and checks the lines and triangles that the immediate
 * renderer holds afterwards. Draw hands a callback to a short-lived probe component, steps one
 * frame and removes the probe, and the tests then count and measure Lines() and Triangles().
 * Expected extents are worked out by hand from each shape's size, pose and scale. The last two
 * tests load scenes instead, to check the arrow component and the settings that switch render
 * categories.
 */
#include "devtools/drawing/arrow.h"
#include "devtools/drawing/debug_draw.h"
#include "devtools/drawing/debug_render_settings.h"
#include "devtools/drawing/gizmos_plus.h"
#include "platform/render/immediate.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using namespace DebugDraw;
using Immediate::Lines;
using Immediate::Triangles;
using testing::ElementsAre;
using enum DebugRenderSettings::RENDER_TYPE;

constexpr Color INK = Colors::RED;

// Runs whatever callable it holds when the engine asks for gizmos. The callable has to be set
// before the next frame, since calling an empty std::function throws.
class GizmoProbe : public Component {
 public:
  void OnDrawGizmos() override { draw(); }
  std::function<void()> draw;
};

class DrawingTest : public RunTest {
 protected:
  DrawingTest() {
    options.isEditor = true;
    // Restart comes after the option is set, so that the new run begins in editor mode.
    Restart();
  }

  // Makes a frame in which only this is drawn.
  void Draw(std::function<void()> draw) {
    GizmoProbe& probe = Add<GizmoProbe>();
    probe.draw = std::move(draw);
    Step();
    // The probe goes at once, because its callback may refer to the caller's locals and a later
    // step would run it again.
    probe.DestroyNow();
  }

  void DrawSector(float innerRadius, float outerRadius, float sweep, float edge) {
    Draw([&] { DrawCircleSectorImmediate({}, {}, innerRadius, outerRadius, 0, sweep, edge, INK, INK); });
  }

  static void ExpectLinesToSpan(Vector3 min, Vector3 max) {
    // The box starts at a real end point with no size. Starting from the origin would stretch it
    // for shapes that lie elsewhere. There must be at least one line, so callers assert the count
    // first.
    Bounds bounds{Lines().front().from, {}};
    for (const Immediate::Line& line : Lines()) {
      bounds.Include(line.from);
      bounds.Include(line.to);
    }
    EXPECT_THAT(bounds.Min(), IsNear(min));
    EXPECT_THAT(bounds.Max(), IsNear(max));
  }

  // Half the length of the cross product is the area of one triangle. Overlapping triangles count
  // twice, so the sum shows overlaps as well as gaps.
  static float FilledArea() {
    float area = 0;
    for (const auto& [a, b, c, colour] : Triangles()) area += glm::length(glm::cross(b - a, c - a)) / 2;
    return area;
  }
};

// Each case gives the number of lines and the corners of their bounds. A plane of size 10 has 11
// lines each way, hence 22. One of size 3 has 4 each way and runs from -1 to 2, as an odd size
// cannot be centred on whole units.
TEST_F(DrawingTest, ShapesHaveTheirLinesAndExtent) {
  const auto lift = [](Vector3 point) { return point + Math::UP * 10.0f; };
  SceneObject& turned = SceneObject::Create("Turned");
  // The turn carries local z to world x and local x to world -z. The box centred at local x 1 with
  // half size 1 covers 0 to 4 after the scale of 2, which becomes z -4 to 0. Its half size of 3 in
  // z gives x 7 to 13 around the object's 10.
  turned.SetPose({10, 0, 0}, Math::Euler(0, 90, 0));
  turned.SetLocalScale({2, 1, 1});
  const struct {
    std::function<void()> draw;
    size_t lines;
    Vector3 min, max;
  } cases[] = {
      {[] { DrawPlane({}, Math::UP, 10, INK); }, 22, {-5, 0, -5}, {5, 0, 5}},
      {[] { DrawPlane({}, Math::UP, 3, INK); }, 8, {-1, 0, -1}, {2, 0, 2}},
      {[] {
         DrawPlane4({1, 9, 0}, {0, 1, 0, -4}, 2, INK);
       },
       6,
       {0, 4, -1},
       {2, 4, 1}},
      {[&] {
         DrawBox({1, 0, 0}, {1, 2, 3}, INK, &turned);
       },
       12,
       {7, -2, -4},
       {13, 2, 0}},
      {[&] { DrawStar({}, 1, 3, INK, &turned); }, 24, {7, -3, -6}, {13, 3, 6}},
      {[&] { DrawCircleXZ({}, 0.1f, 1, INK, lift); }, 4, {-0.1f, 10, -0.1f}, {0.1f, 10, 0.1f}},
      {[&] { DrawCylinder({}, 1, 4, 0.8f, INK, lift); }, 24, {-1, 8, -1}, {1, 12, 1}},
      {[&] {
         DrawRectangleXZ({1, 0, 0}, 2, 4, INK, lift);
       },
       4,
       {0, 10, -2},
       {2, 10, 2}},
      {[] {
         GizmosPlus::drawRect({5, 2, 5}, {0, 0, 1, 1});
       },
       4,
       {0, 2, 0},
       {1, 2, 1}},
      {[] {
         GizmosPlus::drawCircle({0, 1, 0}, 2, 60);
       },
       60,
       {-2, 1, -2},
       {2, 1, 2}},
      {[] { GizmosPlus::DrawArc({}, Math::FORWARD, 180, 1.1f); }, 12, {-1.1f, 0, 0}, {1.1f, 0, 1.1f}},
      {[] {
         GizmosPlus::DrawBoundingBox(Math::UP, Math::Euler(0, 90, 0), {{}, {1, 2, 3}});
       },
       12,
       {-3, -1, -1},
       {3, 3, 1}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(&shape - cases);
    Draw(shape.draw);
    ASSERT_EQ(Lines().size(), shape.lines);
    ExpectLinesToSpan(shape.min, shape.max);
  }
}

// The first override stands and the second is refused with a warning. It covers all 12 edges of
// the box, not just the first line, and is gone by the time the single line is drawn.
TEST_F(DrawingTest, AnOverrideLastsForOneOutermostShape) {
  Draw([] {
    DrawLineFunc(EDrawLineFunc::Gizmos);
    DrawLineFunc(EDrawLineFunc::Debug);
    DrawBox({}, Math::ONE, INK);
    DrawLine({}, Math::UP, INK);
  });
  EXPECT_THAT(TakeWarnings(), ElementsAre("Override draw-line function already set"));
  EXPECT_EQ(std::ranges::count(Lines(), true, &Immediate::Line::isGizmo), 12);
  EXPECT_FALSE(Lines().back().isGizmo);
}

TEST_F(DrawingTest, DegenerateShapesDrawNothingButStillUseUpTheOverride) {
  const std::function<void()> shapes[] = {
      [] { DrawPlane({}, Math::UP, 4, INK, {}, 0); },
      [] { DrawPlane({}, Math::UP, 4, INK, {}, -1); },
      [] { DrawPlane({}, Math::FORWARD, 4, INK); },
      [] { DrawCircleXZ({}, 1, 0, INK); },
      [] { DrawCylinder({}, 1, 1, 0, INK); },
      [] { DrawCircleSectorImmediate({}, {}, 1, 2, 0, 1, 0, INK, INK); },
  };
  for (const auto& shape : shapes) {
    // The override is set before a shape that draws nothing. If that shape returned without
    // clearing it, the next unrelated shape would be drawn through the gizmo function.
    DrawLineFunc(EDrawLineFunc::Gizmos);
    Draw(shape);
    EXPECT_TRUE(Lines().empty() && Triangles().empty()) << &shape - shapes;
    EXPECT_EQ(_drawLineFunc(), &DrawLine_Debug);
  }
}

TEST_F(DrawingTest, FilledShapesLeaveOutWhatHasNoAlpha) {
  Draw([] {
    // The first colour fills and the second outlines. The mapping doubles each coordinate, so the
    // unit square has an area of 4; the triangle adds only its three outline lines.
    DrawQuadImmediate({}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, INK, Colors::CLEAR, [](Vector3 p) { return p * 2.0f; });
    DrawTriImmediate({}, Math::UP, Math::RIGHT, Colors::CLEAR, INK);
  });
  EXPECT_FLOAT_EQ(FilledArea(), 4);
  EXPECT_EQ(Lines().size(), 3u);
}

// The outline is a closed loop, with as many lines as points, and a polygon of n points splits
// into n - 2 triangles. In the fan, an outer arc of 2 * 1 with edges of 0.5 gives 4 steps, so 5
// points and the centre make 6.
TEST_F(DrawingTest, ASectorIsFilledWithoutHoles) {
  const struct {
    float inner, outer, sweep, edge;
    size_t points;
  } cases[] = {
      {0, 2, 1, 0.5f, 6},             // a fan
      {9.5f, 10, 0.4f, 1, 10},        // as many inner points as outer ones
      {38.5f, 39, 1, 1, 64},          // reduced from 40 and 40
      {10, 100, 2 * Math::PI, 1, 63}  // reduced, with a new ratio
  };
  for (const auto& sector : cases) {
    DrawSector(sector.inner, sector.outer, sector.sweep, sector.edge);
    EXPECT_EQ(Lines().size(), sector.points) << sector.inner;
    EXPECT_EQ(Triangles().size(), sector.points - 2) << sector.inner;
  }
  DrawSector(9.5f, 10, 0.4f, 1);
  // Four steps of 0.1 radians each leave a flat-sided piece of area sin(0.1) * (10² - 9.5²) / 2,
  // about 1.947 in total.
  EXPECT_NEAR(FilledArea(), 4 * std::sin(0.1f) * (100 - 90.25f) / 2, 1e-3);
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(DrawingTest, ALopsidedSectorStaysInsideItsBuffer) {
  for (const auto& [inner, outer] : {std::pair(1000.0f, 1.0f), {0, 1e12f}}) {
    DrawSector(inner, outer, 6, 1);
    EXPECT_EQ(Lines().size(), 64u);
    EXPECT_THAT(TakeWarnings(), OneWith("still too small"));
  }
}

// The count is overwritten in each frame, so only the second one is judged. The first may still
// allocate while buffers grow.
TEST_F(DrawingTest, ShapesDoNotAllocate) {
  size_t allocations = 0;
  for (int frame = 0; frame < 2; ++frame) {
    Draw([&] {
      allocations = CountAllocations([] {
        DrawBox({}, Math::ONE, INK);
        DrawStar({}, 1, 2, INK);
        DrawCircleSectorImmediate({}, {}, 1, 2, 0, 3, 0.1f, INK, INK);
      });
    });
  }
  EXPECT_EQ(allocations, 0u);
}

TEST_F(DrawingTest, AnArrowPointsAlongItsObject) {
  LoadScene(R"([{"name": "A", "rotation": [0, 90, 0], "components": {"Arrow": {"arrowColor": "Magenta"}}}])");
  Step();
  ASSERT_EQ(Lines().size(), 7u);
  EXPECT_EQ(Lines().front().color, Colors::MAGENTA);
  // A turn of 90 degrees about the up axis points the arrow along world x, where it reaches 2, and
  // lays its width of 0.9 to either side along z.
  ExpectLinesToSpan({0, 0, -0.9f}, {2, 0, 0.9f});
}

TEST_F(DrawingTest, CategoriesFollowTheNewestSettingsInEditorModeOnly) {
  constexpr auto SETTINGS = R"([{"name": "New", "components": {"DebugRenderSettings": {"contacts": true}}}])";
  // Before any settings have been asked for, the category reads as on. Once the instance has lived
  // for two frames its own value counts, which is off.
  EXPECT_TRUE(DebugRenderSettings::IsTypeEnabled(CONTACTS));
  const Handle<DebugRenderSettings> first = DebugRenderSettings::_pInstance();
  Step(2);
  EXPECT_TRUE(first);
  EXPECT_FALSE(DebugRenderSettings::IsTypeEnabled(CONTACTS));

  LoadScene(SETTINGS);
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_THAT(TakeWarnings(), OneWith("we already have one"));
  // The loop starts below zero to show that such a value reads as off too, and that the one field
  // set in the scene switches on a single category.
  for (int type = -1; type <= 16; ++type) {
    EXPECT_EQ(DebugRenderSettings::IsTypeEnabled(DebugRenderSettings::RENDER_TYPE(type)), type == 6) << type;
  }

  options.isEditor = false;
  Restart();
  LoadScene(SETTINGS);
  Step();
  EXPECT_FALSE(DebugRenderSettings::IsTypeEnabled(CONTACTS));
}

}  // namespace
