/*
 * Steps frames of chosen lengths and checks the rate monitor's reading, its bar chart and a tester
 * that spawns copies while the rate holds up. The chart is read back from the GUI items of the
 * latest frame.
 */
#include "devtools/monitors/fps_tester.h"
#include "devtools/monitors/frame_rate_monitor.h"
#include "platform/engine/application.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_state.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;

class MonitorsTest : public RunTest {
 protected:
  // Just over a second each, so that the last frame of each completes a bar.
  static void RunSeconds(int seconds, int framesPerSecond) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) Engine::Current().Step(1.001 / framesPerSecond);
  }

  // Between the chart's background and the line of the average.
  static std::vector<GuiState::Item> Bars() {
    std::vector<GuiState::Item> fills;
    for (const GuiState::Item& item : GuiState::Current().Items()) {
      // Items without text are the plain fills: background, bars and average line.
      if (item.textLength == 0) fills.push_back(item);
    }
    // Needs at least two fills, or the range would run backwards.
    return {fills.begin() + 1, fills.end() - 1};
  }
};

// Ninety frames in a second read as 60, because the reading stops at the maximum.
TEST_F(MonitorsTest, ReadsEachSecondsFramesExactlyUpToTheMaximum) {
  const Handle<FrameRateMonitor> monitor = FrameRateMonitor::Instance();
  EXPECT_EQ(monitor->CurrentFrameRate(), 0);
  for (const auto& [frames, rate] : {std::pair(17, 17), {30, 30}, {90, 60}}) {
    RunSeconds(1, frames);
    EXPECT_EQ(monitor->CurrentFrameRate(), rate);
  }
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("60", "30", "0", "60"));
  EXPECT_FLOAT_EQ(Bars().at(1).area.height, 54);
  EXPECT_NEAR(Bars().at(1).style.background.r, 0.875f, 1e-4);
}

// A target of 0 leaves the maximum at 60. Seventeen seconds complete more bars than the 15 that
// are kept, so the oldest must have been dropped.
TEST_F(MonitorsTest, TheTargetRateLowersTheMaximumAndFifteenBarsAreKept) {
  for (const auto& [target, maximum] : {std::pair(0, "60"), {30, "30"}}) {
    Restart();
    Application::SetTargetFrameRate(target);
    FrameRateMonitor::Instance();
    RunSeconds(17, 30);
    EXPECT_EQ(Gui::ShownTexts().at(0), maximum);
    EXPECT_EQ(Bars().size(), 15u);
  }
  EXPECT_EQ(Bars().back().style.background, Colors::GREEN);
}

TEST_F(MonitorsTest, ASecondMonitorDestroysItsObject) {
  const Handle<FrameRateMonitor> first = FrameRateMonitor::Instance();
  const Handle<FrameRateMonitor> second = Add<FrameRateMonitor>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(FrameRateMonitor::Instance(), first);
}

TEST_F(MonitorsTest, TheTesterFillsItsBoxWhileTheRateHoldsUp) {
  LoadScene(R"([{"name": "Tester", "position": [50, 0, 0], "components": {"FPSTester": {
                  "prefab": "/Load", "bottomLeftFrontSpawnPos": "/Low", "topRightBackSpawnPos": "/High"}}},
                {"name": "Load"}, {"name": "Low", "position": [1, 2, 3]}, {"name": "High", "position": [2, 4, 6]}])");
  const FPSTester& tester = Get<FPSTester>("Tester");
  RunSeconds(1, 30);
  EXPECT_EQ(tester.numSpawns, 0);
  RunSeconds(2, 30);
  EXPECT_EQ(tester.numSpawns, 5);

  RunSeconds(1, 7);
  // Copies may still be spawned during the first slow second, so the count is noted only after it
  // has passed.
  const int spawnsWhenItSlowed = tester.numSpawns;
  RunSeconds(2, 7);
  RunSeconds(1, 8);
  EXPECT_EQ(tester.numSpawns, spawnsWhenItSlowed);
  Step(2);
  // There is one child more than numSpawns counts, and it has to lie in the box as well. The
  // tester itself stands at x 50, so positions taken relative to it would fall outside.
  ASSERT_EQ(std::ssize(tester.Owner().Children()), spawnsWhenItSlowed + 1);
  for (const SceneObject* copy : tester.Owner().Children()) {
    EXPECT_TRUE(Bounds::FromCorners({1, 2, 3}, {2, 4, 6}).Contains(copy->Position()));
  }
}

}  // namespace
