/*
 * Checks the profiler's section tree, counters and timings against a clock that the tests move by
 * hand, and then the main profiler in a running engine. A frame goes from Reset through paired
 * sections to FinalizeFrame, and Dump gives its text. Sections come from a pool of fixed size, so
 * several tests fill it, reuse it or leave it without room.
 */
#include "devtools/profiling/main_profiler.h"
#include "platform/gui/gui.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VeltoEngine::MainProfiler;

class ProfilerTest : public RunTest {
 protected:
  ProfilerTest() { profiler.Reset(); }

  void Run(std::string_view label, double milliseconds, std::initializer_list<std::string_view> increments = {}) {
    profiler.BeginSection(label);
    for (const std::string_view counter : increments) profiler.Increment(counter);
    now += milliseconds / 1000;
    profiler.EndSection();
  }

  // The clock is in seconds and starts far from zero, so a time that is not taken as a difference
  // stands out. The pool of four includes the root, which leaves three sections for a test.
  double now = 5000;
  DebugProfiler profiler{4, [this] { return now; }};
};

TEST_F(ProfilerTest, WritesTheTreeWithCountersInTheOrderFirstSet) {
  profiler.BeginSection("step");
  Run("pairs", 2.25, {"z", "a", "z"});
  profiler.Increment("bodies");
  // Setting replaces the earlier increment, so the result is 10 and not 11. The counter is listed
  // before the child section although it was set later.
  profiler.SetInt("bodies", 10);
  profiler.EndSection(true);
  Run("draw", 14.15);
  profiler.FinalizeFrame();
  Run("too late", 1);
  EXPECT_EQ(profiler.Dump(),
            "root:16.40ms\n\tstep:2.25ms\n\t\tbodies:10\n\t\tpairs:2.25ms\n\t\t\tz:2\n\t\t\ta:1\n\tdraw:14.15ms\n");
  EXPECT_THAT(TakeMessages(), ElementsAre("step:2.25ms", "\tbodies:10", "\tpairs:2.25ms", "\t\tz:2", "\t\ta:1"));
}

TEST_F(ProfilerTest, ARepeatedLabelShowsItsLastRunOrTheSum) {
  Run("step", 1, {"first"});
  // The counters come from the last run in both modes; only the time is summed.
  Run("step", 2, {"second"});
  profiler.FinalizeFrame();
  EXPECT_EQ(profiler.Dump(), "root:3.00ms\n\tstep:2.00ms\n\t\tsecond:1\n");
  profiler.IsShowAccumulated(true);
  EXPECT_EQ(profiler.Dump(), "root:3.00ms\n\tstep:3.00ms\n\t\tsecond:1\n");
}

TEST_F(ProfilerTest, RecycledSectionsKeepNothingOfEarlierFrames) {
  // With sums shown, time left over from an earlier frame would push "d" above 1.00ms.
  profiler.IsShowAccumulated(true);
  for (int frame = 0; frame < 4; ++frame) {
    for (const char* label : {"a", "b", "c"}) Run(label, 1, {"n"});
    profiler.Reset();
    // Stale links could make a sibling of itself, and the next step would never end.
    ASSERT_EQ(profiler.Dump(), "root:0.00ms\n");
    Run("d", 1);
    ASSERT_EQ(profiler.Dump(), "root:0.00ms\n\td:1.00ms\n");
    profiler.Reset();
  }
}

TEST_F(ProfilerTest, SurvivesUnpairedCallsAndAnEmptyPool) {
  profiler.BeginSection("open");
  profiler.FinalizeFrame();
  EXPECT_THAT(TakeWarnings(), ElementsAre("[DebugProfiler] Finalize error"));

  // Without a pool even the root is missing and the text is empty. With one section the root takes
  // it, so the increment inside "no room" is lost, and the one after its end goes to the root. A
  // count of 2 would mean that it had been charged to the root.
  for (const auto& [sections, text] : {std::pair(0, ""), {1, "root:0.00ms\n\tn:1\n"}}) {
    DebugProfiler small(sections, [] { return 0; });
    small.Reset();
    small.BeginSection("no room");
    small.Increment("n");
    small.EndSection();
    small.Increment("n");
    small.FinalizeFrame();
    EXPECT_EQ(small.Dump(), text);
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ProfilerTest, ASteadyFrameDoesNotAllocate) {
  const auto frame = [&] {
    profiler.Reset();
    Run("a label that is too long to be stored in place", 1, {"and a counter that is just as long"});
    profiler.FinalizeFrame();
    profiler.Dump();
  };
  // The first frame may allocate while storage grows, so only the second is counted.
  frame();
  EXPECT_EQ(CountAllocations(frame), 0u);
}

TEST_F(ProfilerTest, TheMainProfilerStartsOffAndShowsOneFrameAtATime) {
  const Handle<MainProfiler> main = MainProfiler::_pInstance();
  EXPECT_EQ(main->Name(), "VeltoEngine.MainProfiler");
  main->BeginSection("ignored");
  EXPECT_EQ(main->Dump(), "");

  main->_pIsEnabled(true);
  Step();
  // A counter set between two frames shows after the next step and is gone after the one that
  // follows.
  MainProfiler::_pInstance()->SetInt("n", 3);
  Step();
  EXPECT_THAT(Gui::ShownTexts(), OneWith("ms\n\tn:3\n"));
  Step();
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre(testing::EndsWith("ms\n")));

  // Asking for the instance after this gives one that is switched off again.
  main->Owner().DestroyNow();
  EXPECT_FALSE(MainProfiler::_pInstance()->_pIsEnabled());
}

}  // namespace
