/*
 * Checks rotations, neutral answers to degenerate input, poses through a scene hierarchy and
 * random ranges against values worked out by hand. Results of trigonometry are compared with
 * IsNear or by the angle between two rotations, exact ones with EXPECT_EQ.
 */
#include "platform/geometry/random.h"
#include "support/run_test.h"

namespace {

using namespace Math;
using GeometryTest = RunTest;

TEST_F(GeometryTest, RotationsFollowTheConventions) {
  EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
  EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP));
  EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsNear(RIGHT)) << "Z, then X, then Y";
  EXPECT_THAT(EulerAngles(Euler(-10, 200, 30)), IsNear(Vector3(350, 200, 30), 1e-3f));
  // At a pitch of 90, yaw and roll turn about the same axis, so the angles need not come back,
  // only the rotation.
  EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 40, 10))), Euler(90, 40, 10)), 0.01f);
  EXPECT_LT(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), IDENTITY), 0.01f);
}

TEST_F(GeometryTest, DegenerateInputGivesNeutralAnswers) {
  EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), ZERO);
  EXPECT_EQ(LookRotation(ZERO), IDENTITY);
  for (const Vector3& forward : {UP, -UP, -FORWARD}) {
    EXPECT_THAT(LookRotation(forward, forward) * FORWARD, IsNear(forward));
  }
  EXPECT_EQ(Lerp(ZERO, ONE, 5), ONE);
  // NaN adds nothing here, and 2.5 goes down to the even 2.
  EXPECT_EQ(RoundToInt(NAN) + RoundToInt(2.5), 2);
  EXPECT_EQ(FloorToInt(1e30), INT32_MAX);
}

TEST_F(GeometryTest, WorldPosesFollowTheirParentsAndSurviveReparenting) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", SceneObject::Create("Between", parent));
  child.SetLocalPosition(FORWARD);
  EXPECT_EQ(child.Position(), FORWARD);
  parent.SetPose(UP, Euler(0, 90, 0));
  parent.SetLocalScale(Vector3(2));
  // FORWARD scaled by 2 is (0, 0, 2), the turn about Y makes it (2, 0, 0), and the parent's place
  // adds (0, 1, 0).
  EXPECT_THAT(child.Position(), IsNear(Vector3(2, 1, 0)));
  EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

  parent.SetParent(child);
  EXPECT_THAT(TakeErrors(), OneWith("part of it"));
  child.SetParent(nullptr);
  EXPECT_THAT(child.Position(), IsNear(Vector3(2, 1, 0)));
  EXPECT_THAT(child.Forward(), IsNear(RIGHT));
  EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2)));
}

TEST_F(GeometryTest, RandomRangesKeepTheirEndsAndASeedRepeats) {
  const float first = Random::Float();
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(Random::Int(-1, 2));
    falling.insert(Random::Int(2, -1));
  }
  // The second argument is left out of the range in either direction.
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
  EXPECT_EQ(Random::Int(4, 4), 4);
  Restart();
  EXPECT_EQ(Random::Float(), first);
}

}  // namespace
