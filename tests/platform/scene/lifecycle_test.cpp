/*
 * Drives scene objects through whole frames and checks the order of the hooks their components
 * get, from waking to quitting. Probes write their calls into one shared list, and may change the
 * scene from within a call. A test sets up objects, steps the frame, then takes the list and
 * compares it, which empties it for the next check.
 */
#include "platform/base/error.h"
#include "platform/base/run_local.h"
#include "platform/reflect/type_of.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct IGreeter {
  virtual ~IGreeter() = default;
};

// Notes each call as "object.call", and then does what the test has asked for at that call.
class Probe : public Component, public IGreeter {
 public:
  // Static, so that it keeps the order across objects and outlasts the probes whose last calls it
  // holds.
  static inline std::vector<std::string> calls;
  std::map<std::string, std::function<void()>> at;

  void Note(const std::string& call) {
    calls.push_back(Name() + "." + call);
    // The call is noted before its action runs, so calls that the action causes come after it in
    // the list.
    if (at.contains(call)) at[call]();
  }
  void Ping() { Note("ping"); }
  void Say(const std::string& text) { Note(text); }
  void Greet(Handle<Probe> sender) { Note("from " + sender->Name()); }

  // Started before the first frame, it notes "began" at once and "end of frame" in that frame; in
  // the second it notes "routine" between the tick and the animation, then "end of frame" again.
  Routine Chatter() {
    Note("began");
    co_await EndOfFrame{};
    Note("end of frame");
    co_await NextFrame{};
    Note("routine");
    co_await EndOfFrame{};
    Note("end of frame");
  }

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void Tick() override { Note("tick"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }

  // The methods listed here can be reached by name, as in Invoke("Ping", 0) or SendMessage("Say",
  // "hello").
  VELTO_REFLECT(Probe, Component, Ping, Say, Greet)
};

class FullProbe : public Probe {
  void FixedTick() override { Note("fixed"); }
  void Animate() override { Note("animate"); }
  void LateTick() override { Note("late"); }
};

class LifecycleTest : public RunTest {
 protected:
  LifecycleTest() {
    Types::Register<Probe>();
    Probe::calls.clear();
  }
  static std::vector<std::string> Calls() { return std::exchange(Probe::calls, {}); }
};

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrder) {
  Time::SetFixedStep(0.016f);
  auto& probe = Add<FullProbe>("a");
  probe.StartRoutine(probe.Chatter());
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "a.began"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.first", "a.tick", "a.animate", "a.late", "a.end of frame"));

  probe.Invoke("Ping", 0);
  // Destroy() waits for the end of the frame, so the probe still gets its later steps, its delayed
  // call and its routine before "disabled".
  probe.at["tick"] = [&] { probe.Owner().Destroy(); };
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.fixed", "a.tick", "a.ping", "a.routine", "a.animate", "a.late", "a.end of frame",
                                   "a.disabled", "a.destroyed"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnActivationAndDisabledComponentsWakeWithoutRunning) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  SceneObject::Create("a", parent).AddComponent<Probe>();
  // The function given to AddComponent runs before the component wakes, so b is disabled from the
  // start: it gets "created" without "enabled" or a tick, and later "destroyed" without
  // "disabled".
  SceneObject::Create("b", parent).AddComponent<Probe>([](Probe& probe) { probe.SetEnabled(false); });
  SceneObject& never = SceneObject::Create("never", parent);
  // Inactive by itself, so activating the parent does not wake it, and a probe that was not
  // created gets no "destroyed" either.
  never.SetActive(false);
  never.AddComponent<Probe>();
  Step();
  EXPECT_THAT(Calls(), IsEmpty());

  parent.SetActive(true);
  Step();
  parent.DestroyNow();
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "b.created", "a.first", "a.tick", "a.disabled",
                                   "a.destroyed", "b.destroyed"));
}

TEST_F(LifecycleTest, AComponentDestroyedWhileWakingGetsNoStep) {
  SceneObject& object = SceneObject::Create("a");
  // The action has to be in place before the component wakes. The destruction is put off, so
  // "enabled" still follows, but no first frame or tick.
  object.AddComponent<Probe>([&](Probe& probe) { probe.at["created"] = [&] { object.Destroy(); }; });
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "a.disabled", "a.destroyed"));
}

TEST_F(LifecycleTest, TheSceneCanChangeInTheMiddleOfAPass) {
  auto &a = Add<Probe>("a"), &b = Add<Probe>("b"), &c = Add<Probe>("c");
  Step();
  a.at["tick"] = [&] {
    // b goes before its turn in the pass and a during its own; the repeated call for a must change
    // nothing.
    b.Owner().DestroyNow();
    a.Owner().DestroyNow();
    a.Owner().DestroyNow();
    Add<Probe>("d");
    // Drops what was noted so far, d's waking included, so the list starts at c. d gets its first
    // frame in this step, and its first tick in the next.
    Calls();
  };
  c.at["tick"] = [&] {
    c.SetEnabled(false);
    c.SetEnabled(true);
  };
  Step();
  EXPECT_THAT(Calls(), ElementsAre("c.tick", "c.disabled", "c.enabled", "d.first"));
  c.at.clear();
  Step();
  EXPECT_THAT(Calls(), ElementsAre("c.tick", "d.tick"));
}

TEST_F(LifecycleTest, LastCallsMayDestroyTheParentOrAdoptObjects) {
  auto& parent = Add<Probe>("parent");
  auto& child = SceneObject::Create("child", parent.Owner()).AddComponent<Probe>();
  const Handle<Probe> adopted = Add<Probe>("adopted"), parentHandle = parent, childHandle = child;
  // Runs while the child is being destroyed: the adopted object joins a dying parent, and the
  // parent's own destruction starts inside its child's. Still, "destroyed" must come three times
  // in all, once for each probe.
  child.at["destroyed"] = [&] {
    adopted->Owner().SetParent(child.Owner());
    parent.Owner().DestroyNow();
  };
  child.Owner().Destroy();
  child.Owner().Destroy();
  Step();
  EXPECT_FALSE(adopted || parentHandle || childHandle);
  EXPECT_EQ(std::ranges::count_if(Calls(), [](auto& call) { return call.ends_with(".destroyed"); }), 3);
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(LifecycleTest, StaleHandlesStayEmptyWhenTheirSlotIsReused) {
  const Handle<Probe> probe = Add<Probe>();
  const Handle<IGreeter> greeter = probe->GetComponent<IGreeter>();
  probe->Destroy();
  // The destruction is still pending, so the handle holds until the step.
  EXPECT_TRUE(greeter);
  Step();
  for (int i = 0; i < 4; ++i) Add<Probe>();
  EXPECT_FALSE(probe || greeter);
  EXPECT_TRUE(probe.WasSet());
  EXPECT_EQ(probe, nullptr);
  EXPECT_THROW(probe->Ping(), Error);
}

TEST_F(LifecycleTest, AnErrorIsLoggedAndTheFrameGoesOn) {
  Add<Probe>("a").at["tick"] = [] { Handle<Probe>()->Ping(); };
  Add<Probe>("b");
  Step();
  EXPECT_EQ(Calls().back(), "b.tick");
  EXPECT_THAT(TakeErrors(), OneWith("(in a (Probe))"));
}

TEST_F(LifecycleTest, MessagesReachDisabledComponentsAndCheckTheirArgument) {
  auto &a = Add<Probe>("a"), &b = Add<Probe>("b");
  a.SetEnabled(false);
  Calls();
  EXPECT_TRUE(a.Owner().SendMessage("Ping", "ignored"));
  EXPECT_TRUE(a.Owner().SendMessage("Say", "hello"));
  EXPECT_TRUE(a.Owner().SendMessage("Greet", b));
  EXPECT_FALSE(a.Owner().SendMessage("Unknown"));
  a.Owner().SendMessage("Say");
  EXPECT_THAT(Calls(), ElementsAre("a.ping", "a.hello", "a.from b"));
  EXPECT_THAT(TakeErrors(), OneWith("needs an argument"));
}

TEST_F(LifecycleTest, QuittingCallsEveryHookBeforeAnyDestructionAndLeavesNothingToTheNextRun) {
  static RunLocal<int> counter{[] { return 5; }};
  const Handle<Probe> a = Add<Probe>("a");
  // "a.destroyed" comes first, yet a's handle must still be good here: objects stay reachable
  // until the last hook has run.
  Add<Probe>("b").at["destroyed"] = [&] { EXPECT_TRUE(a); };
  // The static object outlives the run, but its value does not: 5 becomes 6 here, and is made anew
  // as 5 after Restart().
  ++*counter;
  Time::SetScale(0);
  Step();
  Calls();

  Restart();
  EXPECT_THAT(Calls(), ElementsAre("a.quit", "b.quit", "a.disabled", "b.disabled", "a.destroyed", "b.destroyed"));
  EXPECT_THAT(Scene::Roots(), IsEmpty());
  Add<Probe>("c");
  EXPECT_FALSE(a);
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(LifecycleTest, ASteadyFrameAllocatesNothing) {
  struct Waiter : Component {
    Routine Wait() {
      while (true) co_await NextFrame{};
    }
    void Tick() override { event.Raise(); }
    Event<> event;
  };
  auto& waiter = Add<Waiter>();
  waiter.event.Add([] {});
  waiter.StartRoutine(waiter.Wait());
  waiter.InvokeRepeating("Repeat", 0, 0.02f, [] {});
  // Two frames first, so that what is allocated once, at the start, is not counted.
  Step(2);
  EXPECT_EQ(CountAllocations([&] { Step(10); }), 0u);
}

}  // namespace
