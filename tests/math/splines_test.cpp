#include "math/splines/angular_interpolation.h"
#include "math/splines/vector3_spline.h"
#include "support/run_test.h"

using namespace testing;

namespace {

using Floats = std::vector<float>;

TEST(SplinesTest, PassThroughTheirPoints) {
  const FloatSpline& spline = FloatSpline::instance();
  const Floats open = spline.GenerateControlPoints(Floats{0, 10, 20}, false);
  EXPECT_EQ(open, (Floats{-10, 0, 10, 20, 30}));
  for (const float t : {-1.f, 0.f, 0.25f, 1.f, 2.f}) EXPECT_FLOAT_EQ(spline.Interpolate(open, false, t), 20 * t);

  const Floats closed = spline.GenerateControlPoints(Floats{1, 9, 17}, true);
  for (const float t : {0.f, 1.f, 2.f}) EXPECT_EQ(spline.Interpolate(closed, true, t), 1);
  EXPECT_EQ(spline.Interpolate(closed, true, 0.5f), 14.5f);
  EXPECT_EQ(spline.Interpolate(closed, true, -0.25f), spline.Interpolate(closed, true, 0.75f));
}

TEST(SplinesTest, AnswerForTooFewPointsAndWildParameters) {
  const FloatSpline& spline = FloatSpline::instance();
  EXPECT_THAT(spline.GenerateControlPoints(Floats{5}, false), IsEmpty());
  EXPECT_EQ(spline.Interpolate(Floats{1, 2, 3}, false, 0.5f), 0);
  const Floats single = spline.GenerateControlPoints(Floats{5}, true);
  EXPECT_EQ(single, (Floats{5, 5, 5, 5}));
  for (const float t : {NAN, INFINITY, -1e30f}) EXPECT_TRUE(std::isnan(spline.Interpolate(single, false, t))) << t;
}

TEST(SplinesTest, IntegersRoundHalvesToEven) {
  EXPECT_EQ(IntSpline::instance().Interpolate(std::vector{1, 2, 3, 4}, false, 0.5f), 2);
  EXPECT_EQ(IntSpline::instance().Interpolate(std::vector{2, 3, 4, 5}, false, 0.5f), 4);
}

TEST(SplinesTest, AnglesTakeTheShorterWay) {
  const AngularInterpolation& angles = AngularInterpolation::instance();
  EXPECT_EQ(angles.Interpolate(angles.GenerateControlPoints(Floats{350, 10}, false), false, 0.5f), 360);
}

TEST(SplinesTest, DistanceTakesExactlyTheStepsAskedFor) {
  const Vector3Spline& spline = Vector3Spline::instance();
  const auto line = spline.GenerateControlPoints(std::vector<Vector3>{{0, 0, 0}, {6, 8, 0}}, false);
  for (const int steps : {0, 20, 100}) EXPECT_NEAR(spline.GetDistance(line, false, 0, 1, steps), 10, 1e-4f) << steps;
  EXPECT_NEAR(spline.GetDistance(line, false, 0.5f, 0.5000001f), 0, 1e-4f);
  EXPECT_EQ(spline.GetDistance(line, false, 1, 0), 0);
}

TEST(SplinesTest, FaceAlongEvenAShortPath) {
  const Vector3Spline& spline = Vector3Spline::instance();
  const auto line = spline.GenerateControlPoints(std::vector<Vector3>{{0, 0, 0}, {0.1f, 0, 0}}, false);
  EXPECT_THAT(spline.InterpolateRotation(line, false, 0.5f) * Math::FORWARD, IsNear(Math::RIGHT));
  EXPECT_THAT(spline.InterpolateRotation(line, Floats(4, 90), false, 0.5f) * Math::UP, IsNear(Math::FORWARD));
  EXPECT_THAT(spline.InterpolateRotation(line, std::vector(4, -Math::UP), false, 0.5f) * Math::UP, IsNear(-Math::UP));
}

}  // namespace
