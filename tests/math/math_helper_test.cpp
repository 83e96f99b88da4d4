/*
 * Checks the numeric helpers, the turning estimates, the equation solvers and the transforms.
 * Plain arithmetic is compared with values worked out by hand, while rotations and transforms are
 * compared with the quaternion and scene object operations they must agree with, or with their own
 * inverse. The transform tests that need scene objects run on the RunTest fixture; the others are
 * plain tests.
 */
#include "math/math_helper.h"

#include "math/point.h"
#include "math/sim_eq_solver.h"
#include "math/transform_2d.h"
#include "platform/base/error.h"
#include "support/run_test.h"

using namespace MathHelper;
using namespace testing;

namespace {

TEST(MathHelperTest, TruncatesAndWrapsAnyInput) {
  // Digits are cut off towards zero: -256.7 hundredths become -256, not -257. A negative precision
  // acts as 0 here, and a huge one gives the value back.
  EXPECT_EQ(RoundToPrecision(-2.567f, 2), -2.56f);
  EXPECT_EQ(RoundToPrecision(1.999, 2), 1.99);
  EXPECT_EQ(RoundToPrecision(1.5f, -3), 1);
  EXPECT_EQ(RoundToPrecision(1e20f, 99), 1e20f);
  EXPECT_EQ(Wrap(-1, 0, 4), 3);
  // The upper bound is outside the range, so 4 wraps to 0; an empty range, as in the next line,
  // gives its bound.
  EXPECT_EQ(Wrap(4, 0, 4), 0);
  EXPECT_EQ(Wrap(5, INT_MIN, INT_MIN), INT_MIN);
  EXPECT_EQ(Wrap01(-0.25f), 0.75f);
}

TEST(MathHelperTest, StepsSpringsAndDecay) {
  float position = 1, velocity = 2;
  EXPECT_FLOAT_EQ(StepSpring(position, velocity, 4, 1, 2, 2, 0.5f), 1.125f);
  // StepSpring changes position and velocity in place, so this must follow the call. The position
  // has moved by the mean of the old and new velocity: 1 + 0.5 * (2 + 1) / 2 = 1.75.
  EXPECT_EQ(Vector2(position, velocity), Vector2(1.75f, 1));
  EXPECT_EQ(LambdaDecay(8, 1, 2), 2);
  EXPECT_EQ(LambdaDecay(8, 0, 2), 8);
}

TEST(MathHelperTest, EstimatesTurns) {
  const Vector3 aside(3, 0, 3), ahead(0, 0, 5);
  EXPECT_FLOAT_EQ(GetCircleRadius(Math::ZERO, Math::IDENTITY, aside), std::sqrt(18.f));
  EXPECT_THAT(GetCircleCenter(Math::ZERO, Math::IDENTITY, aside), IsNear(Vector3(-std::sqrt(18.f), 0, 0)));
  EXPECT_NEAR(GetArcDistance(Math::ZERO, Math::IDENTITY, aside), std::sqrt(18.f) * Math::PI / 8, 1e-4f);
  // A point dead ahead needs no turn, so its arc is infinitely long, yet the speed in the next
  // line stays finite.
  EXPECT_EQ(GetArcDistance(Math::ZERO, Math::IDENTITY, ahead), INFINITY);
  EXPECT_EQ(GetMaxSpeed(Math::ZERO, Math::IDENTITY, ahead, 0, 1, 1, 4), 200);
  EXPECT_EQ(GetMaxSpeed(Math::ZERO, Math::IDENTITY, aside, 0, 0, 1, 4), 1);
}

TEST(MathHelperTest, TurnsVectorsAsQuaternionsDo) {
  const Vector3 v(1, 2, 3), axis = Math::Normalized(Vector3(2, -1, 1));
  // RotateVector3 takes radians and AngleAxis degrees, hence the conversion of the angle 1.
  EXPECT_THAT(RotateVector3(v, axis, 1), IsNear(Math::AngleAxis(Math::RAD_TO_DEG, axis) * v));
  EXPECT_THAT(RotateVector2(v, 1), IsNear(Vector2(RotateVector3(v, Math::FORWARD, 1))));
  // A cross product with one fixed helper would give zero for the axis parallel to it, so the
  // three axes are tried in turn.
  EXPECT_EQ(GeneratePerpVector3(Math::FORWARD), Math::RIGHT);
  EXPECT_EQ(GeneratePerpVector3(Math::RIGHT), Math::UP);
  EXPECT_EQ(GeneratePerpVector3(Math::UP), Math::FORWARD);
}

TEST(MathHelperTest, SolvesEquations) {
  EXPECT_THAT(SolveQuadratic(1, -3, 2), Optional(FieldsAre(1, 2)));
  // No roots come back when the first coefficient is 0, when the discriminant is negative (0 - 4)
  // or when a coefficient is NaN.
  EXPECT_FALSE(SolveQuadratic(0, 1, 1) || SolveQuadratic(1, 0, 1) || SolveQuadratic(1, NAN, 1));

  SimEqSolver solver;
  // The numbers are rows of coefficients followed by the right-hand side. The first row reads 2x +
  // y - z = 8, and 4 + 3 + 1 = 8.
  EXPECT_THAT(solver.Solve({2, 1, -1, 8, -3, -1, 2, -11, -2, 1, 9, -10}),
              Optional(Pointwise(FloatNear(1e-5f), {2.f, 3.f, -1.f})));
  // The first row has no x, so the solver cannot divide by its leading coefficient; the rows say y
  // = 2 and x = 3.
  EXPECT_THAT(solver.Solve({0, 1, 2, 1, 0, 3}), Optional(ElementsAre(3, 2)));
  // The second equation is twice the first, so there is no single solution. Four numbers, as
  // below, make no n rows of n + 1 and throw instead.
  EXPECT_FALSE(solver.Solve({1, 2, 3, 2, 4, 6}));
  EXPECT_THROW(solver.Solve({1, 2, 3, 4}), Error);
}

using TransformsTest = RunTest;

TEST_F(TransformsTest, EachCancelsItsInverse) {
  SceneObject& object = SceneObject::Create("Object");
  object.SetPose({1, 2, 3}, Math::Euler(20, 50, -70));
  const SimpleTransform simple(object);
  const Vector3 point(4, -5, 6);
  EXPECT_THAT(simple.TransformPoint(point), IsNear(object.TransformPoint(point)));
  EXPECT_THAT(simple.InverseTransformPoint(simple.TransformPoint(point)), IsNear(point));
  EXPECT_THAT(TransformExtents(simple, point), IsNear(TransformExtents(object, point)));
  EXPECT_THAT(InverseTransformExtents(simple, point), IsNear(InverseTransformExtents(object, point)));

  const Pose inverse = InvertTransform(object.Position(), object.Rotation());
  const Pose both = CombineTransforms(object.Position(), object.Rotation(), inverse.position, inverse.rotation);
  EXPECT_THAT(both.position + both.rotation * point, IsNear(point));

  const Plane moved = TransformPlane(&object, Plane::Through(point, Math::UP));
  // The point moved by ONE lies 1 above the plane, and the object has no scale to change that
  // distance.
  EXPECT_NEAR(moved.DistanceTo(object.TransformPoint(point + Math::ONE)), 1, 1e-4f);
  EXPECT_NEAR(InverseTransformPlane(&object, moved).DistanceTo(point + Math::ONE), 1, 1e-4f);
}

TEST_F(TransformsTest, InverseBoundsUndoTheScale) {
  SceneObject& object = SceneObject::Create("Object");
  object.SetLocalScale(Math::ONE * 2.f);
  EXPECT_EQ(InverseTransformBounds(object, {{2, 0, 0}, {2, 4, 6}}), (Bounds{{1, 0, 0}, {1, 2, 3}}));
}

TEST(Transform2dTest, RotatesAndMirrors) {
  Transform2d transform({1, 2}, Math::PI / 2);
  // A quarter turn takes (1, 0) to (0, 1), and the position (1, 2) is added after it.
  EXPECT_THAT(transform.TransformPoint({1, 0}), IsNear(Vector2(1, 3)));
  transform.Rotation(0.5f);
  transform.IsRightHanded(true);
  EXPECT_THAT(transform.InverseTransformPoint(transform.TransformPoint({3, 4})), IsNear(Vector2(3, 4)));
  EXPECT_EQ(transform.ToString(), "[(1.0, 2.0),0.5]");

  transform.SetIdentity();
  // SetIdentity clears the position and rotation but leaves the handedness set above, so x is
  // still mirrored.
  EXPECT_EQ(transform.TransformPoint({1, 1}), Vector2(-1, 1));
  EXPECT_EQ(transform.Right(), Vector2(1, 0));
  EXPECT_EQ(Transform2d().Up(), Vector2(0, 0));
  EXPECT_EQ(Transform2d().TransformPoint({3, 4}), Vector2(3, 4));
}

static_assert(Point{7, -7} / 2 == Point{3, -3});
// Signed overflow is not allowed in a constant expression, so this compiles only if the hash
// avoids it for these large coordinates.
static_assert(Point{1 << 30, 4}.GetHashCode() == 0);

}  // namespace
