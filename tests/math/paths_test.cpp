/*
 * Checks Bezier curves built from scene objects, the blocks that chain them into a path and the
 * followers that travel along it. AddBlock turns a list of knots into an object with a block, a
 * curve, waypoints and control points; AddCurve hands out the curve of such an object, and
 * FollowerOn joins several blocks into a path with a follower on it. Distances are looked up among
 * samples of the curve, which is why many expected places carry a tolerance.
 */
#include "math/paths/bezier_control_point.h"
#include "math/paths/bezier_curve_manager.h"
#include "math/paths/bezier_waypoint.h"
#include "math/paths/path_block.h"
#include "math/paths/path_character_follower.h"
#include "platform/base/error.h"
#include "platform/collision/collision.h"
#include "platform/render/immediate.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

using namespace testing;

namespace {

// The left control point is put at the opposite of the arm, so the curve runs through the waypoint
// without a kink.
struct Knot {
  Vector3 position;
  Vector3 arm;  // to its right control point
  float banking = 0;
};
using Knots = std::vector<Knot>;

// Arms of a third of the gap make the cubic advance evenly, x = 10t, so progress along the block
// is simply distance over length.
const Knots STRAIGHT{{{0, 0, 0}, {10 / 3.f, 0, 0}}, {{10, 0, 0}, {10 / 3.f, 0, 0}}};
// The bend starts away from its own origin, turns, climbs and banks, so that a wrong position,
// direction or roll at a joint would show.
const Knots BANKED_BEND{{{1, 0, 1}, {0, 0, 3}}, {{6, 2, 6}, {3, 1, 0}, 30}};

class PathsTest : public RunTest {
 protected:
  // The block comes first, and so wakes before its curve does.
  static PathBlock& AddBlock(const Knots& knots, bool isFullLoop = false) {
    SceneObject& object = SceneObject::Create("Block");
    // The object stays inactive while it is built, so that block and curve wake with their
    // waypoints and settings in place.
    object.SetActive(false);
    auto& block = object.AddComponent<PathBlock>();
    auto& curve = object.AddComponent<BezierCurveManager>();
    curve.EnableDistanceCalculations = true;
    curve.IsFullLoop = isFullLoop;
    for (const Knot& knot : knots) {
      SceneObject& waypoint = SceneObject::Create("Waypoint", object);
      waypoint.SetLocalPosition(knot.position);
      waypoint.AddComponent<BezierWaypoint>().normAngle = knot.banking;
      for (const auto side : {BezierControlPointSide::Left, BezierControlPointSide::Right}) {
        SceneObject& point = SceneObject::Create(ToText(side), waypoint);
        point.SetLocalPosition(side == BezierControlPointSide::Left ? -knot.arm : knot.arm);
        point.AddComponent<BezierControlPoint>().side = side;
      }
    }
    object.SetActive(true);
    return block;
  }

  static BezierCurveManager& AddCurve(const Knots& knots, bool isFullLoop = false) {
    return *AddBlock(knots, isFullLoop).GetComponent<BezierCurveManager>();
  }

  PathFollower& FollowerOn(const std::vector<Knots>& blocks) {
    auto& path = Add<GeneratedPath>();
    for (const Knots& knots : blocks) path.AddBlock(AddBlock(knots));
    auto& follower = Add<PathFollower>();
    follower._pPath(path);
    return follower;
  }

  // Index and progress are packed into one vector so that IsNear can compare both at once.
  static Vector2 PlaceOf(const PathFollower& follower) { return {follower._pBlockIndex(), follower._pBlockProgress()}; }
};

TEST_F(PathsTest, DistancesAreLookedUpOneSampleAhead) {
  const BezierCurveManager& curve = AddCurve(STRAIGHT);
  EXPECT_NEAR(curve.length(), 9.99f, 1e-3f);
  // A negative distance counts back from the end: 9.99 - 2.005 = 7.985 is answered by the sample
  // at 8. Distances past either end stop there, and NaN gives the end.
  for (const auto& [distance, x] :
       {std::pair(0.f, 0.02f), {4.005f, 4.02f}, {50, 9.99f}, {-2.005f, 8}, {-50, 0}, {NAN, 9.99f}}) {
    EXPECT_THAT(curve.GetPositionAtDistance(distance, false), IsNear(Vector3(x, 0, 0))) << distance;
  }
}

TEST_F(PathsTest, AFullLoopComesRoundAgain) {
  constexpr float ARM = 5.523f;  // makes four cubics a circle of radius 10
  const BezierCurveManager& circle = AddCurve(
      {{{10, 0, 0}, {0, 0, ARM}}, {{0, 0, 10}, {-ARM, 0, 0}}, {{-10, 0, 0}, {0, 0, -ARM}}, {{0, 0, -10}, {ARM, 0, 0}}},
      true);
  EXPECT_NEAR(circle.length(), 20 * Math::PI, 0.1f);
  // On a loop time wraps round: 2 becomes 0, the first knot, and -0.25 becomes 0.75, the fourth of
  // four.
  EXPECT_EQ(circle.bezier().GetPointAtTime(2, true, false), Vector3(10, 0, 0));
  EXPECT_EQ(circle.bezier().GetPointAtTime(-0.25f, true, false), Vector3(0, 0, -10));
  // 5 * PI is a quarter of the way round, at (0, 0, 10), where the circle heads towards -x.
  EXPECT_THAT(circle.GetAnglesAtDistance(5 * Math::PI, false), IsNear(Vector3(0, 270, 0), 1.f));
  // A distance of 20 on radius 10 turns through 2 radians. The chord to that point leaves the
  // starting direction by half as much, 1 radian or about 57.3 degrees.
  EXPECT_NEAR(circle.GetAngleAtDistance(20, false), -Math::RAD_TO_DEG, 1);
}

TEST_F(PathsTest, AnglesBankWithTheWaypointsAndCanIgnoreHeight) {
  const BezierCurveManager& ramp = AddCurve({{{0, 0, 0}, {0, 3, 3}}, {{0, 9, 9}, {0, 3, 3}, 40}});
  // The ramp climbs at 45 degrees, read as a pitch of 315, and halfway the banking of 40 has
  // reached 20, read as a roll of 340.
  EXPECT_THAT(ramp.bezier().GetAnglesAtTime(0.5f, false, ramp.Owner(), false), IsNear(Vector3(315, 0, 340), 0.01f));
  EXPECT_EQ(ramp.GetAnglesAtDistance(3, true).x, 0);
  EXPECT_EQ(ramp.GetPositionAtDistance(3, true).y, 0);
}

TEST_F(PathsTest, ReportsCurvesThatAreSetUpWrongly) {
  LoadScene(R"([{"name": "Curve", "components": {"BezierCurveManager": {}}, "children": [
      {"name": "A", "components": {"BezierWaypoint": {}}},
      {"name": "B", "position": [4, 0, 0], "components": {"BezierWaypoint": {}},
       "children": [{"name": "Odd", "position": [0, 9, 0], "components": {"BezierControlPoint": {"side": "Up"}}}]}]}])");
  // The side "Up" is no valid one. It must be reported with this message and no other, and the
  // curve must stay usable without that control point, whose height of 9 would lift the midpoint
  // below.
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("must be set either left or right"))));
  const auto& curve = Get<BezierCurveManager>("Curve");
  EXPECT_EQ(curve.bezier().GetPointAtTime(0.5f, false, false), Vector3(2, 0, 0));
  EXPECT_THAT([&] { curve.GetAnglesAtDistance(1, false); },
              ThrowsMessage<Error>(StartsWith("In order to use GetAnglesAtDistance the")));
  // A curve without waypoints has no samples to look up and gives the origin.
  EXPECT_EQ(AddCurve({}).GetPositionAtDistance(1, false), Math::ZERO);
}

TEST_F(PathsTest, EditorModeDrawsTheCurveAndOppositeArmsLineUp) {
  // The option is set before the restart so that the new run begins in editor mode.
  options.isEditor = true;
  Restart();
  const BezierCurveManager& curve = AddCurve(BANKED_BEND);
  auto& left = Get<BezierControlPoint>("Block/Waypoint/Left");
  left.CurrentPosition({0, 0, 1});
  left.AlignOpposite();
  // The left point now lies at (-1, 0, 0) from its waypoint at (1, 0, 1). The right one turns to
  // the opposite direction but keeps its own length of 3, which gives (4, 0, 1).
  EXPECT_THAT(curve.waypointList()[0]->RightPosition(), IsNear(Vector3(4, 0, 1)));
  Step();
  EXPECT_GT(Immediate::Lines().size(), 100u);
}

TEST_F(PathsTest, EachBlockCarriesOnFromTheLastOneLeft) {
  auto& path = Add<GeneratedPath>();
  PathBlock& first = AddBlock(BANKED_BEND);
  // This pose must not survive: a path puts its first block at the origin, as checked below.
  first.Owner().SetPose({7, 7, 7}, Math::Euler(0, 45, 0));
  path.AddBlock(first);
  const PathBlock& removed = path.AddBlock(AddBlock(STRAIGHT));
  // The first call empties slot 1; the repeat and the indices -1 and 2, outside a path of two
  // blocks, must change nothing.
  for (const int index : {1, 1, -1, 2}) path.RemoveBlock(index);
  const PathBlock& last = path.AddBlock(AddBlock(BANKED_BEND));

  EXPECT_EQ(first.Owner().Position(), Math::ZERO);
  const IBezierWaypoint &end = *first._endWaypoint(), &start = *last._startWaypoint();
  // The block between them is gone, so the last one has to join the end of the first.
  EXPECT_THAT(start.CurrentPosition(), IsNear(end.CurrentPosition()));
  EXPECT_THAT(start.forward(), IsNear(end.forward()));
  EXPECT_THAT(start.globalNormal(), IsNear(end.globalNormal()));
  EXPECT_EQ(removed._pIndex(), PathBlock::NOT_ON_PATH);
  // The emptied slot still counts: the last block has index 2, two after the first.
  EXPECT_EQ(first._pIndexFromEnd(), 2);
  EXPECT_NEAR(first.GetBlockProgress(end.CurrentPosition()), 1, 1e-5f);
}

TEST_F(PathsTest, AFollowerCrossesBlocksAndStopsAtTheEnds) {
  PathFollower& follower = FollowerOn({STRAIGHT, STRAIGHT});
  follower.SetPos(0.5f);
  // Moving must not allocate memory. From 5 along the first block, 12 more reach 17, which is 0.7
  // of the second.
  EXPECT_EQ(CountAllocations([&] { follower.Move(12); }), 0u);
  EXPECT_THAT(PlaceOf(follower), IsNear(Vector2(1, 0.7f), 0.002f));
  EXPECT_THAT(follower.Owner().Position(), IsNear(Vector3(17, 0, 0), 0.05f));
  EXPECT_THAT(follower.Owner().Forward(), IsNear(Math::RIGHT));
  follower.Move(-20);
  EXPECT_THAT(PlaceOf(follower), IsNear(Vector2(0, 0)));
  follower.Move(INFINITY);
  // Infinity runs to the end of the path, and NaN then leaves the follower where it is.
  follower.Move(NAN);
  EXPECT_THAT(PlaceOf(follower), IsNear(Vector2(1, 1)));
}

TEST_F(PathsTest, AFollowerPassesOverEmptySlotsAndBlocksWithoutLength) {
  PathFollower& follower = FollowerOn({STRAIGHT, {}, STRAIGHT, STRAIGHT});
  follower._pPath()->RemoveBlock(2);
  // Slot 1 has no length and slot 2 no block, so 15 uses up the 10 of slot 0 and leaves 5 for slot
  // 3.
  follower.Move(15);
  EXPECT_THAT(PlaceOf(follower), IsNear(Vector2(3, 0.5f), 0.002f));

  const Vector3 before = follower.Owner().Position();
  // First the block under the follower is taken away, then it gets a path without blocks. In
  // neither case may a move shift it.
  follower._pPath()->RemoveBlock(3);
  follower.Move(1);
  follower._pPath(Add<GeneratedPath>());
  follower.Move(1);
  EXPECT_EQ(follower.Owner().Position(), before);
}

TEST_F(PathsTest, ACharacterFollowerCarriesAWallAhead) {
  // The layer gets its name before the follower is added, and the ray below looks at layer 9
  // alone.
  Layers::SetName(9, "PlayerOnly");
  Add<PathCharacterFollower>().Owner().SetPosition({0, 0, 5});
  const auto hit = Collision::Raycast({{9, -8, 0}, Math::FORWARD}, 100, LayerMask::Of(9));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "PathBackBlocker");
  // The follower stands at z = 5, so the near face of the wall is 2 ahead of it. The ray runs well
  // off centre, which shows that the wall is wide and tall.
  EXPECT_FLOAT_EQ(hit->distance, 7);
}

}  // namespace
