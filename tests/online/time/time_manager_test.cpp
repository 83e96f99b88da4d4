/*
 * Runs the time manager against a loopback server, the device clock and a preferences file on
 * disk, and checks its clock, its events and their storage. Start gives a manager that has
 * finished initialising and collects its firings in fired; Schedule adds events relative to that
 * manager's own time. Stepping fires what is due and stores what is pending. Some tests edit or
 * hold the preferences file between steps to play a second copy of the game.
 */
#include "online/time/time_manager.h"

#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/time/time.h"
#include "support/loopback_server.h"
#include "support/other_copy.h"
#include "support/run_test.h"

using namespace testing;

namespace {

class TimeManagerTest : public RunTest {
 protected:
  TimeManager& Start(const std::string& url = "", bool mayProceed = true) {
    // The settings and the listener go in right after adding, before the wait lets the manager
    // run, so that the check uses this URL and early firings are collected too.
    auto& manager = Add<TimeManager>();
    manager._timeCheckUrl = url;
    manager._doAllowFaliedTimeCheckToProceed = mayProceed;
    manager.OnTimeEvent.Add([this](const std::string& id) { fired.push_back(id); });
    EXPECT_TRUE(WaitUntil([&] { return manager._pInitialisationState() == InitialisationState::FINISHED; }));
    return manager;
  }

  static void Schedule(const std::string& id, int seconds) {
    const DateTime now = TimeManager::Instance()->GetCurrentTime();
    TimeManager::Instance()->AddTimeEvent(TimeEvent{now.AddSeconds(seconds).ticks, now.ticks, id});
  }

  LoopbackServer server;
  std::vector<std::string> fired;
};

TEST_F(TimeManagerTest, TheServersTimeRunsOnInWholeRealSecondsAndStampsSaves) {
  // Day first: this is 3 February 2031.
  server.On("/", {.body = "03/02/2031 10:00:00"});
  auto& manager = Add<TimeManager>();
  manager._timeCheckUrl = server.Url("/");
  ASSERT_TRUE(WaitUntil([&] { return manager._pHasValidatedTime(); }));
  EXPECT_EQ(manager.GetCurrentTime(), DateTime::FromCalendar({2031, 2, 3, 10})) << "even before its next step";

  // Game time stands still while 2.5 real seconds pass, of which the clock counts the 2 whole
  // ones. Saves read the same clock.
  Time::SetScale(0);
  StepFor(2.5);
  EXPECT_EQ(SaveClock::Now(), DateTime::FromCalendar({2031, 2, 3, 10, 0, 2}));
}

TEST_F(TimeManagerTest, AFailedCheckFallsBackToTheDevice) {
  server.On("/garbage", {.body = "<html>"});
  server.On("/empty", {.body = ""});
  for (const std::string& url : {std::string(), server.Url("/garbage"), server.Url("/empty"), server.Url("/missing")}) {
    for (const bool mayProceed : {false, true}) {
      Restart();
      TimeManager& manager = Start(url, mayProceed);
      // mayProceed decides whether a failed check counts as validated. The clock and the events
      // run on device time in both cases.
      EXPECT_EQ(manager._pHasValidatedTime(), mayProceed) << url;
      EXPECT_NEAR(manager.GetCurrentTime().SecondsSince(DateTime::Now()), 0, 1) << url;
      Schedule("due", 1);
      StepFor(2.1);
      EXPECT_THAT(std::exchange(fired, {}), ElementsAre("due")) << url;
    }
  }
}

TEST_F(TimeManagerTest, EventsFireInOrderWhileHandlersChangeTheList) {
  TimeManager& manager = Start();
  // Ends in seconds: first 1; older, newer and removed 2; delayed 1 + 300 = 301. Of events that
  // end together the newer fires first. The handler for first takes removed out before its turn,
  // the one for older adds follower, which is due at once, and follower cancels the rest,
  // including delayed, so nothing stays in the preferences.
  Schedule("older", 2);
  Schedule("newer", 2);
  Schedule("first", 1);
  Schedule("removed", 2);
  Schedule("delayed", 1);
  manager.delayTimeEvent("delayed", 300);
  manager.OnTimeEvent.Add([&](const std::string& id) {
    // An event has left the list before this handler runs, so the handler can change the list
    // without meeting it again.
    EXPECT_FALSE(manager.HasTimeEvent(id));
    if (id == "first") manager.removeTimeEvent("removed");
    if (id == "older") Schedule("follower", 0);
    if (id == "follower") manager.CancelAllEvents();
  });
  EXPECT_EQ(manager.GetSecondsRemaining("delayed"), 301);
  EXPECT_TRUE(manager.HasTimeEventEndingWith("layed"));

  StepFor(2.1);
  EXPECT_THAT(fired, ElementsAre("first", "newer", "older", "follower"));
  EXPECT_FALSE(Preferences::HasKey("TimeEvent_0_Id"));
}

TEST_F(TimeManagerTest, ProgressRunsFromZeroToOne) {
  TimeManager& manager = Start();
  Schedule("long", 4);
  Schedule("instant", 0);
  EXPECT_EQ(manager.GetDecimalProgress("long"), 0);
  // An event of no length counts as done; an unknown id gives -1, outside the range.
  EXPECT_EQ(manager.GetDecimalProgress("instant"), 1);
  EXPECT_EQ(manager.GetDecimalProgress("unknown"), -1);
  StepFor(2.1);
  // Whole seconds are counted, so 2.1 seconds give exactly 2 / 4.
  EXPECT_EQ(manager.GetDecimalProgress("long"), 0.5f);
}

TEST_F(TimeManagerTest, PendingEventsOutliveTheRun) {
  Start();
  for (int i = 0; i < 12; ++i) Schedule(Format("event{}", i), 100'000 + i);
  Restart();
  TimeManager& manager = Start();
  EXPECT_NEAR(manager.GetSecondsRemaining("event11"), 100'011, 600);
  manager.removeTimeEvent("event0");
  // Removing index 0 moves the rest down by one: event11 goes from 11 to 10, and the keys of index
  // 11 must go, or it would be stored twice.
  EXPECT_EQ(Preferences::GetString("TimeEvent_10_Id"), "event11");
  EXPECT_FALSE(Preferences::HasKey("TimeEvent_11_Time"));

  const Handle<TimeManager> second = Add<TimeManager>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(TimeManager::Instance().Get(), &manager);
}

// Another copy of the game on the same folder stores its own event at an index where this one writes too.
TEST_F(TimeManagerTest, WhatAnotherCopySchedulesMeanwhileStays) {
  Start();
  Schedule("kept", 6);
  Schedule("fired", 1);
  Step();
  // It loaded the same two and put its own between them.
  const int64_t now = TimeManager::Instance()->GetCurrentTime().ticks;
  PreferencesFile::Values theirs{{"TimeEvent_1_Id", "theirs"},
                                 {"TimeEvent_1_StartTime", now},
                                 {"TimeEvent_1_Time", DateTime{now}.AddSeconds(4).ticks}};
  // Entries lie in the order of their ends, so theirs, ending at 4, takes index 1 and kept, ending
  // at 6, moves to 2 with its three values. Index 0 is not among the committed keys and is left as
  // it was.
  for (const char* part : {"_Id", "_StartTime", "_Time"}) {
    theirs.emplace(Format("TimeEvent_2{}", part),
                   PreferencesFile(data / "preferences.db").Load().at(Format("TimeEvent_1{}", part)));
  }
  std::set<std::string> keys;
  for (const auto& [key, value] : theirs) keys.insert(key);
  PreferencesFile(data / "preferences.db").Commit(theirs, keys);
  StepFor(1.5);
  EXPECT_THAT(std::exchange(fired, {}), ElementsAre("fired"));
  Schedule("mine", 1);
  Step();

  Restart();
  Start();
  StepFor(7);
  EXPECT_THAT(fired, ElementsAre("mine", "theirs", "kept")) << "in the order of their ends";
}

// While another copy of the game on the same folder holds the file, nothing tells whether it took an event that is due
// here: the events wait, that which was stored and that which could not be, and fire once each when the file is free.
TEST_F(TimeManagerTest, DueEventsWaitWhileAnotherCopyHoldsTheFile) {
  Start();
  Schedule("stored", 1);
  Step();
  {
    const OtherCopyCommitting other(data / "preferences.db");
    ASSERT_TRUE(other.IsHolding());
    Schedule("unstored", 1);
    StepFor(2.5);
    EXPECT_THAT(fired, IsEmpty());
    EXPECT_TRUE(TimeManager::Instance()->HasTimeEvent("stored"));
  }
  StepFor(1.1);
  EXPECT_THAT(fired, ElementsAre("unstored", "stored")) << "the newer first, as they end together";
  // fired is not emptied, so an event still stored after firing would show up as a third entry.
  Restart();
  Start();
  StepFor(2);
  EXPECT_THAT(fired, ElementsAre("unstored", "stored")) << "and none comes back";
}

// Another copy of the game holds the file as this one starts, stopped in its commit even, or a run that ended while one
// held it left an event for the next start: the events are loaded once memory holds all that is stored, without
// holding up a frame meanwhile.
TEST_F(TimeManagerTest, AStartLoadsTheEventsOnceAllThatIsStoredIsRead) {
  Start();
  Schedule("stored", 100);
  Step();
  Quit();
  {
    OtherCopyCommitting other(data / "preferences.db", OtherCopyCommitting::Stage::WRITING_OUT);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    Restart();
    // Added by hand, since Start would wait for an initialisation that cannot finish while the
    // file is held.
    const TimeManager& manager = Add<TimeManager>();
    StepFor(2);
    EXPECT_NE(manager._pInitialisationState(), InitialisationState::FINISHED);
  }
  ASSERT_TRUE(
      StepUntil([] { return TimeManager::Instance()->_pInitialisationState() == InitialisationState::FINISHED; }, 1));
  EXPECT_TRUE(TimeManager::Instance()->HasTimeEvent("stored"));

  {
    OtherCopyCommitting other(data / "preferences.db", OtherCopyCommitting::Stage::READING);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    // The run ends before the file is free, so the next start must find this event along with the
    // stored one.
    Schedule("left", 100);
    Step();
    Quit();
  }
  Restart();
  TimeManager& manager = Start();
  EXPECT_TRUE(manager.HasTimeEvent("stored"));
  EXPECT_TRUE(manager.HasTimeEvent("left"));
}

TEST(TimeFormatTest, ItWritesTheUnitsThatAreNeeded) {
  EXPECT_EQ(TimeManager::FormatTime(3725, false, true, false), "01:02:05");
  EXPECT_EQ(TimeManager::FormatTime(3600, false, false, true), "1h:0m:0s");
  // The first flag drops units that are zero: 3605 is 1h, 0m, 5s.
  EXPECT_EQ(TimeManager::FormatTime(3605, true, false, true), "1h:5s");
  EXPECT_EQ(TimeManager::FormatTime(90'061, false, false, true), "1d:1h:1m:1s");
  // Less than one whole second, a negative time and NaN give an empty text rather than a zero.
  for (const double nothing : {0.9, -5.0, std::nan("")})
    EXPECT_EQ(TimeManager::FormatTime(nothing, false, true, true), "");
}

}  // namespace
