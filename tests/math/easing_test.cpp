/*
 * Checks the easing curves at known points, the values and colours eased along them, and the waves
 * they shape, including durations, counts and types that make no sense.
 */
#include "math/easing.h"

#include <gtest/gtest.h>

using namespace Easing;

namespace {

TEST(EasingTest, EveryCurvePassesThroughItsKnownPoints) {
  // At a quarter and at three quarters of the way, in the order of the enumeration.
  constexpr std::pair<float, float> EXPECTED[] = {
      {0.25f, 0.75f},       {0.0625f, 0.5625f},    {0.4375f, 0.9375f},   {0.125f, 0.875f},      {0.07612f, 0.61732f},
      {0.38268f, 0.92388f}, {0.14645f, 0.85355f},  {0.00552f, 0.17678f}, {0.82322f, 0.99448f},  {0.01563f, 0.98438f},
      {0.03175f, 0.33856f}, {0.66144f, 0.96825f},  {0.06699f, 0.93301f}, {-0.00552f, 0.08839f}, {0.91161f, 1.00552f},
      {0.01197f, 0.98803f}, {-0.06414f, 0.18259f}, {0.81741f, 1.06414f}, {-0.09968f, 1.09968f}, {0.02734f, 0.52734f},
      {0.47266f, 0.97266f}, {0.11719f, 0.88281f}};
  // The table is indexed by the member's value, so a new ease type needs its pair at the same
  // position; a wrong size stops the test before it reads past the end.
  ASSERT_EQ(std::size(EXPECTED), Enums::Members<EaseType>().size());
  for (const Enumerator& member : Enums::Members<EaseType>()) {
    SCOPED_TRACE(member.name);
    const auto type = static_cast<EaseType>(member.value);
    EXPECT_NEAR(CalculateTime(type, 0, 8), 0, 1e-6f);
    EXPECT_NEAR(CalculateTime(type, 2, 8), EXPECTED[member.value].first, 2e-5f);
    EXPECT_NEAR(CalculateTime(type, 6, 8), EXPECTED[member.value].second, 2e-5f);
    EXPECT_NEAR(CalculateTime(type, 8, 8), 1, 1e-6f);
  }
  // 22 is one past the last row of the table. Types outside the enumeration give plain time over
  // duration, unclamped: 8 / 4 = 2.
  EXPECT_EQ(CalculateTime(EaseType{22}, 1, 4), 0.25f);
  EXPECT_EQ(CalculateTime(EaseType{-1}, 8, 4), 2);
}

TEST(EasingTest, OnlyColoursAreKeptFromOvershooting) {
  EXPECT_GT(Ease(EaseType::EaseOutBack, 3, 4, 0, 1), 1);
  EXPECT_LT(Ease(EaseType::EaseInBack, 1, 4, Math::ZERO, Math::ONE).y, 0);
  // At three quarters this curve stands at about 1.064, which would be lighter than grey.
  EXPECT_EQ(Ease(EaseType::EaseOutBack, 3, 4, Colors::BLACK, Colors::GREY), Colors::GREY);
}

TEST(EasingTest, WavesRiseAndFallUnderTheirEnvelope) {
  // Two waves in a duration of 4 last 2 each, so they peak at 1 and 3.
  for (const auto& [time, value] : {std::pair(0.f, 10.f), {0.5f, 15}, {1, 20}, {1.5f, 15}, {2, 10}, {3, 20}, {4, 10}}) {
    EXPECT_EQ(Wave(EaseType::Linear, time, 4, 10.f, 20.f, 2), value) << time;
  }
  // Time 3 is the second peak, where the envelope stands at 0.75 fading in, 0.25 fading out and
  // 0.5 for both; EaseIn then squares it.
  for (const auto& [fade, peak] : {std::pair(FadeType::In, 0.75f), {FadeType::Out, 0.25f}, {FadeType::InOut, 0.5f}}) {
    EXPECT_EQ(Wave(EaseType::EaseIn, 3, 4, 0.f, 1.f, 2, fade), peak * peak);
  }
}

TEST(EasingTest, ImpossibleWavesStillEnd) {
  EXPECT_TRUE(std::isnan(Wave(EaseType::Linear, 1, 0, 0.f, 1.f, 1)));
  EXPECT_TRUE(std::isfinite(Wave(EaseType::Linear, 1, 4, 0.f, 1.f, -2)));
  EXPECT_EQ(Wave(EaseType::Linear, 1e30f, 4, 0.f, 1.f, 2), 0);
}

}  // namespace
