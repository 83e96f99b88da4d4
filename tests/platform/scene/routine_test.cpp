/*
 * Checks how long routines and delayed calls live and which clock they follow. The fixture's
 * routines leave their traces in its notes and count, which the tests compare after stepping
 * frames. Most run on one owner component, whose state decides whether they may start and when
 * they end.
 */
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;

class RoutineTest : public RunTest {
 protected:
  // Quits here and not in the base class: routines still waiting write to notes as they are
  // cleaned up, and the members are gone once RunTest's destructor runs.
  ~RoutineTest() override { Quit(); }

  Routine Count() {
    const ScopeExit cleanUp([this] { notes.push_back("cleaned up"); });
    while (true) {
      ++count;
      co_await NextFrame{};
    }
  }

  Routine NoteAfter(float seconds, std::string note) {
    co_await Seconds{seconds};
    notes.push_back(note);
  }

  Routine Fail() {
    co_await NextFrame{};
    throw Error("inner failure");
  }

  // Waits first for a routine of its own, then for one already running. The error thrown in Fail()
  // comes out of the co_await, and so ends this routine too.
  Routine Sequence(RoutineHandle other) {
    co_await NoteAfter(0.1f, "nested");
    co_await other;
    notes.push_back("joined");
    co_await Fail();
    notes.push_back("unreachable");
  }

  Routine DestroyOwner() {
    const ScopeExit cleanUp([this] { notes.push_back("cleaned up"); });
    co_await NextFrame{};
    // The routine outlives its owner up to its next wait; only there is it ended, which runs
    // cleanUp after the note.
    owner->Owner().DestroyNow();
    notes.push_back("finished its step");
    co_await NextFrame{};
    notes.push_back("unreachable");
  }

  Handle<Component> owner = Add<Component>();
  std::vector<std::string> notes;
  int count = 0;
};

TEST_F(RoutineTest, SurvivesDisablingButEndsWithDeactivationDestructionStoppingAndTheRun) {
  const std::function<void(RoutineHandle)> endings[] = {
      [&](RoutineHandle) { owner->Owner().SetActive(false); }, [&](RoutineHandle) { owner->DestroyNow(); },
      [&](RoutineHandle routine) { routine.Stop(); }, [&](RoutineHandle) { Restart(); }};
  for (const auto& end : endings) {
    // A new owner for each turn, as the last one may be inactive or destroyed.
    owner = Add<Component>();
    count = 0;
    const RoutineHandle routine = owner->StartRoutine(Count());
    owner->SetEnabled(false);
    // The count is 1 from the start and 3 after two frames, although the owner is disabled. The
    // step after the ending must leave it at 3.
    Step(2);
    end(routine);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("cleaned up"));
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(RoutineTest, WaitsForOthersAndLogsAnErrorFromWithin) {
  const RoutineHandle sequence = owner->StartRoutine(Sequence(owner->StartRoutine(NoteAfter(0.5f, "other"))));
  StepFor(1);
  EXPECT_THAT(notes, ElementsAre("nested", "other", "joined"));
  EXPECT_THAT(TakeErrors(), OneWith("inner failure"));
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(RoutineTest, MayDestroyItsOwnOwner) {
  owner->StartRoutine(DestroyOwner());
  Step(3);
  EXPECT_THAT(notes, ElementsAre("finished its step", "cleaned up"));
}

TEST_F(RoutineTest, IsRefusedOnAnInactiveObject) {
  owner->Owner().SetActive(false);
  EXPECT_FALSE(owner->StartRoutine(Count()).IsRunning());
  EXPECT_EQ(count, 0);
  EXPECT_THAT(TakeErrors(), OneWith("inactive"));
}

TEST_F(RoutineTest, WaitsAndDelayedCallsFollowGameTime) {
  owner->StartRoutine(NoteAfter(1, "routine"));
  owner->Invoke("Later", 1, [&] { notes.push_back("call"); });
  Time::SetScale(0);
  StepFor(2);
  Time::SetScale(2);
  // At scale 2, frames of 1/60 second make 58/60 of a second in 29 steps, and the full second in
  // the thirtieth.
  Step(29);
  EXPECT_THAT(notes, testing::IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("call", "routine"));
}

TEST_F(RoutineTest, DelayedCallsRunEarliestFirstAndCanCancelEachOther) {
  owner->Owner().SetActive(false);
  owner->Invoke("Doomed", 0.012f, [&] { notes.push_back("cancelled"); });
  // All three calls are due within the first frame, and run by their time, not by the order they
  // were asked for. This one cancels a call already due, and the one it adds with no delay waits
  // for the next frame.
  owner->Invoke("Second", 0.010f, [&] {
    notes.push_back("second");
    owner->CancelInvoke("Doomed");
    owner->Invoke("Again", 0, [&] { notes.push_back("next frame"); });
  });
  owner->Invoke("First", 0.005f, [&] { notes.push_back("first"); });
  Step();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
  EXPECT_TRUE(owner->IsInvoking("Again"));

  owner->InvokeRepeating("Beat", 0.25f, 0.25f, [&] { ++count; });
  StepFor(1);
  owner->Destroy();
  StepFor(1);
  // Beats at 0.25, 0.5, 0.75 and 1 second; none after the owner is destroyed.
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, AStallIsCappedInGameTimeOnlyAndFixedStepsKeepTheirLength) {
  struct Stepper : Component {
    // Within a fixed tick, Delta() has to be the fixed step and not the frame's 1/3 second, or the
    // sum would not be 17 fixed steps.
    void FixedTick() override { elapsed += Time::Delta(); }
    float elapsed = 0;
  };
  const auto& stepper = Add<Stepper>();
  Step();
  Engine::Current().Step(10);
  EXPECT_FLOAT_EQ(Time::Delta(), 1 / 3.0f);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 10);
  EXPECT_GT(Time::RealNow(), 10);
  EXPECT_NEAR(stepper.elapsed, 17 * Time::FixedStep(), 1e-5);
}

}  // namespace
