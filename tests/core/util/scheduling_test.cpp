/*
 * Runs the helpers that put work off: counters, queues, delayed and repeated calls, timers and a
 * value that follows a target. Most tests pass callbacks made by Note(), which append a letter to
 * one string, and add a separator for each frame, so a single comparison shows both the order and
 * the frame of the calls. Time moves only through Step(), StepFor() or a direct tick, which makes
 * delays exact.
 */
#include "core/services/core_hooks.h"
#include "core/util/action_queue.h"
#include "core/util/auto_event.h"
#include "core/util/follower.h"
#include "core/util/frame_delayed_actions.h"
#include "core/util/invoke_extensions.h"
#include "core/util/job_counter.h"
#include "core/util/operation_queue.h"
#include "core/util/timed_destroyer.h"
#include "core/util/update_forwarder.h"
#include "platform/base/error.h"
#include "platform/reflect/type_of.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using namespace VeltoEngine;
using testing::ElementsAre;

// Starting leaves the stage alone, so an operation stays unfinished until the test sets it to
// COMPLETE, and a repeated start would show in the count.
struct Operation : Component, IQueuedOperation {
  void StartOperation() override { ++starts; }
  EQueuedOperationStage operationStage() const override { return stage; }
  void operationStage(EQueuedOperationStage next) override { stage = next; }

  EQueuedOperationStage stage = EQueuedOperationStage::NOT_STARTED;
  int starts = 0;

  VELTO_REFLECT(Operation, Component)
};

struct Bell : Component {
  void Ring() { ++rings; }
  // Left out of the reflected members on purpose of the last check in the Invoke test: a method
  // without a registered name cannot be scheduled.
  void Unlisted() {}
  int rings = 0;

  VELTO_REFLECT(Bell, Component, Ring)
};

class SchedulingTest : public RunTest {
 protected:
  SchedulingTest() { Types::Register<Operation, Bell>(); }

  std::function<void()> Note(char letter) {
    // The callback writes to the fixture, so it may be kept by a queue but not beyond the end of
    // the test.
    return [this, letter] { notes += letter; };
  }

  std::string notes;
};

TEST_F(SchedulingTest, AJobCounterMarksTheFirstBeginningAndTheLastEnd) {
  JobCounter counter(Note('('), Note(')'));
  // The leading - ends a job that never began. It must not take the count below zero, or the next
  // + would not be seen as the first beginning.
  for (const char step : std::string("-++--+-")) {
    step == '+' ? counter.BeginJob() : counter.EndJob();
    notes += step;
  }
  // The callback runs inside the call, before the step is noted, so each bracket stands in front
  // of the + or - that caused it.
  EXPECT_EQ(notes, "-(++-)-(+)-");
}

TEST_F(SchedulingTest, FrameDelayedActionsRunAtTheirTickAlsoWhenAnotherAddsThem) {
  FrameDelayedActions actions;
  actions.AddAction(Note('a'), 2);
  // A negative delay is overdue and runs at the first tick.
  actions.AddAction(Note('b'), -5);
  actions.AddAction(Note('c'), 2);
  const auto addMore = [&] {
    actions.AddAction(Note('0'), 0);
    actions.AddAction(Note('1'), 1);
    actions.AddAction(Note('2'), 2);
  };
  // Adds its actions while tick 0 is being worked off. Even the one without delay waits for tick
  // 1, so it shares that tick with '1', and '2' lands behind the older 'a' and 'c'.
  actions.AddAction(addMore, 0);
  for (int tick = 0; tick < 4; ++tick) {
    actions.OnFrame();
    notes += '|';
  }
  EXPECT_EQ(notes, "b|01|ac2||");
}

TEST_F(SchedulingTest, AnActionQueueRunsBatchesAndCanBeReplayed) {
  ActionQueue queue;
  queue.AddAction(nullptr);
  queue.AddAction([] { throw Error("broken"); });
  for (const char letter : std::string("abcd")) queue.AddAction(Note(letter));
  queue.DoActions(0);
  // The exception reaches the caller, but the broken action counts as dealt with: the next call
  // goes on with 'a' instead of throwing again.
  EXPECT_THROW(queue.DoActions(), Error);
  queue.DoActions(1);
  EXPECT_EQ(notes, "a");
  // The length of the notes serves as the clock. It starts at 1; after 'b' one unit has passed,
  // which is below 1.5, and after 'c' two have, so 'd' is left over.
  queue.DoActions(1.5f, [&] { return static_cast<float>(notes.size()); });
  EXPECT_EQ(notes, "abc");
  EXPECT_EQ(queue._pDoneCount(), 4);
  EXPECT_EQ(queue._pBatchCount(), 3);

  queue.Clear();
  // The queue grows while it runs. The first pass writes one x; after Restart() the action adds a
  // second and both are run, which makes three.
  queue.AddAction([&] { queue.AddAction(Note('x')); });
  queue.DoActions();
  queue.Restart();
  queue.DoActions();
  EXPECT_EQ(notes, "abcxxx");
  EXPECT_TRUE(queue._pIsEmpty());
}

TEST_F(SchedulingTest, AForwardedUpdateCostsNothingAndMayReplaceItself) {
  UpdateForwarder& forwarder = Add<UpdateForwarder>();
  forwarder.OnUpdateFunction = [&, farewell = std::string(40, '!')] {
    if (Time::Frame() < 3) return;
    // The function clears the very slot it was called from and then reads its own capture. The
    // forwarder has to keep the callable alive until the call returns.
    forwarder.OnUpdateFunction = nullptr;
    notes += farewell;
  };
  Step();
  EXPECT_EQ(CountAllocations([&] { Step(); }), 0u);
  Step(2);
  EXPECT_EQ(notes, std::string(40, '!'));
}

TEST_F(SchedulingTest, AnAutoEventCallsWhatWasAddedAndNotRemoved) {
  Bell& bell = Add<Bell>();
  AutoEvent<> event;
  for (int i = 0; i < 2; ++i) event._pCallbacks().Add(&bell, &Bell::Ring);
  // Two additions need two removals: taking one away leaves one call.
  event._pCallbacks().Remove(&bell, &Bell::Ring);
  event.OnEvent();
  EXPECT_EQ(bell.rings, 1);
}

TEST_F(SchedulingTest, CallsByMethodShareTheScheduleOfCallsByName) {
  Bell& bell = Add<Bell>();
  Extensions::InvokeRepeating(bell, &Bell::Ring, 1);
  Extensions::Invoke(bell, &Bell::Ring, 0.5f);
  EXPECT_TRUE(bell.IsInvoking("Ring"));
  // The single call rings at 0.5 and the repeating one at 1 and 2, which makes 3. Cancelling then
  // has to stop the repetition for the two seconds that follow.
  StepFor(2.5);
  Extensions::CancelInvoke(bell, &Bell::Ring);
  StepFor(2);
  EXPECT_EQ(bell.rings, 3);
  EXPECT_THROW(Extensions::Invoke(bell, &Bell::Unlisted, 1), Error);
}

TEST_F(SchedulingTest, CallsAfterFramesOrRealTimeIgnoreAPause) {
  Bell& bell = Add<Bell>();
  // Game time now stands still, so only frames and real time can bring the calls about.
  Time::SetScale(0);
  Extensions::Invoke_AfterFrames(bell, Note('0'), 0);
  Extensions::Invoke_TimeScaleIndependent(bell, Note('s'), 0);
  Extensions::Invoke_AfterFrames(bell, Note('2'), 2);
  Extensions::Invoke_TimeScaleIndependent(bell, Note('t'), 0.04f);
  for (int frame = 0; frame < 4; ++frame) {
    notes += '|';
    Step();
  }
  // Calls without any delay run at once, before the first separator.
  EXPECT_EQ(notes, "0s||2|t|");
}

TEST_F(SchedulingTest, ATimedDestroyerWaitsInGameTimeFromWhenItWasEnabled) {
  const Handle<TimedDestroyer> destroyer = Add<TimedDestroyer>();
  StepFor(1);
  destroyer->startTimerOnAwake = true;
  destroyer->time = 1;
  // Switching the component off and on starts the timer at this moment; counted from its creation
  // a second ago, it would be over already.
  destroyer->SetEnabled(false);
  destroyer->SetEnabled(true);
  Time::SetScale(0.5f);
  // At half speed one second of game time takes two real ones: 1.9 gives 0.95 and the object
  // stays, another 0.2 gives 1.05 and it goes.
  StepFor(1.9);
  EXPECT_TRUE(destroyer);
  StepFor(0.2);
  EXPECT_FALSE(destroyer);
}

TEST_F(SchedulingTest, ATimedDestroyerShrinksAndThenHandsItsObjectBack) {
  struct : Trackable, IObjectRecycler {
    // Deactivates instead of destroying, so the test can still reach the object after it was
    // handed back.
    void Recycle(SceneObject& object) override { object.SetActive(false); }
  } recycler;
  CoreHooks::Current().objectRecycler = recycler;
  TimedDestroyer& destroyer = Add<TimedDestroyer>();
  destroyer.Owner().SetLocalScale({2, 1, 3});
  destroyer.startTimer(0, true);
  StepFor(0.1);
  // The same amount comes off each axis, so (2, 1, 3) becomes (1, 0, 2) and the proportions
  // change.
  EXPECT_THAT(destroyer.Owner().LocalScale(), IsNear(Vector3(1, 0, 2)));
  EXPECT_TRUE(destroyer.IsRunning());
  StepFor(0.15);
  EXPECT_FALSE(destroyer.Owner().IsActive());
}

TEST_F(SchedulingTest, AnOperationQueueRunsEveryOperationInTurnAndSkipsTheMissing) {
  LoadScene(
      R"([{"name": "Queue", "components": {"OperationQueue": {"operations": ["A", null, "Gone", "B"]}}, "children": [
    {"name": "A", "components": {"Operation": {}}}, {"name": "Gone", "components": {"Operation": {}}},
    {"name": "B", "components": {"Operation": {}}}]}])");
  // Leaves a listed entry without an object, next to the null entry; B must follow A in spite of
  // both.
  Scene::FindObject("Gone")->Destroy();
  for (const char* name : {"A", "B"}) {
    EXPECT_EQ(Get<Operation>(name).starts, 0);
    // Three steps without completion must neither start the operation again nor move on to the
    // next one.
    Step(3);
    EXPECT_EQ(Get<Operation>(name).starts, 1);
    Get<Operation>(name).stage = EQueuedOperationStage::COMPLETE;
  }
  Step(2);
  // B is reported as 2 of 3 although it is the fourth entry listed: one of the two missing entries
  // no longer counts, the other still takes up a number.
  EXPECT_THAT(TakeMessages(), ElementsAre(R"(<b>OPERATION QUEUE:</b> starting operation [0/3] "A"...)",
                                          R"(<b>OPERATION QUEUE:</b> ...operation complete [0/3] "A")",
                                          R"(<b>OPERATION QUEUE:</b> starting operation [2/3] "B"...)",
                                          R"(<b>OPERATION QUEUE:</b> ...operation complete [2/3] "B")",
                                          "<b>OPERATION QUEUE:</b> ...all operations complete."));
}

TEST(FollowerTest, RisesAtItsRateStopsAtTheTargetAndJumpsWithoutATime) {
  Follower follower(0.5f, 0);
  follower.target = 1;
  // The value moves by 2 a second, 0.4 for each 0.2. The third update would reach 1.2 and is held
  // at the target.
  for (const float expected : {0.4f, 0.8f, 1.0f}) {
    follower.Update(0.2f);
    EXPECT_FLOAT_EQ(follower.value, expected);
  }
  follower.target = -3;
  // Even an update of zero length takes the value down to -3 at once.
  follower.Update(0);
  EXPECT_EQ(follower.value, -3);
}

}  // namespace
