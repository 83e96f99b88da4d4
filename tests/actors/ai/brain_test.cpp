/*
 * Tests the stacks of a brain with probes that log each call they receive, so that the exact order
 * of starts, pauses, updates and shutdowns can be compared. The brain under test is a second one
 * beside the soldier's own, and it is updated by hand, not by the scene. Its behaviours pass
 * through the shared pool, which keeps popped ones and lends them again. TakeCalls empties the
 * log, so each check sees just what happened since the last.
 */
#include "actors/ai/ai_test.h"
#include "actors/ai/brain/behave_base.h"
#include "actors/ai/brain/behave_pool.h"

using namespace EBehaviourCore;
using enum EBType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The probes' ids begin where the built-in ones end, so they clash with none. UNKNOWN is one that
// ProbingBrain cannot make either.
enum { A = NUM_BEHAVIOURS, B, C, UNKNOWN };

// Notes its calls as "A pause" and so on.
class Probe : public BehaveBase {
 public:
  Probe(int id, std::vector<std::string>& calls) : _id(id), _calls(calls) {}

  int _pBehaviourType() const override { return _id; }
  void InitialiseData() override { Note("init"); }

  std::function<void()> onUpdate;

 protected:
  void OnUpdate() override {
    // The hook runs before the note, so whatever it causes is logged ahead of this update.
    if (onUpdate) onUpdate();
    Note("update");
  }
  void OnPause() override { Note("pause"); }
  void OnUnPause() override { Note("unpause"); }
  void OnShutdown() override { Note("shutdown"); }

 private:
  // Turns an id into its letter: B is A + 1, which gives 'A' + 1.
  void Note(std::string_view call) { _calls.push_back(Format("{} {}", char('A' + _id - A), call)); }

  int _id;
  std::vector<std::string>& _calls;
};

class ProbingBrain : public BrainActorBase {
 public:
  using BrainActorBase::_defaultBehaviours;
  using BrainActorBase::BrainActorBase;

  std::shared_ptr<BehaveBase> CreateBehaviour(int behaviour) const override {
    if (behaviour < A || behaviour > C) return BrainActorBase::CreateBehaviour(behaviour);
    return std::make_shared<Probe>(behaviour, calls);
  }

  // Mutable because CreateBehaviour is const but has to hand the probes a log they can write to.
  mutable std::vector<std::string> calls;
};

class BrainTest : public AiTest {
 protected:
  BrainTest() { brain.Initialise(); }
  std::vector<std::string> TakeCalls() { return std::exchange(brain.calls, {}); }

  // Has to stay above the brain, which is constructed with it.
  Soldier& owner = Enlist();
  ProbingBrain brain{owner};
};

TEST_F(BrainTest, OnlyTheTopsRunInTheOrderOfTheStacks) {
  brain.PushBehaviour(C, ROOT, false);
  brain.PushBehaviour(A, MOVE, false);
  brain.PushBehaviour(B, MOVE, false);
  brain.Update();
  // C was pushed first but updates last, because MOVE is run before ROOT whatever the order of
  // pushing.
  EXPECT_THAT(TakeCalls(), ElementsAre("C init", "A init", "A pause", "B init", "B update", "C update"));

  brain.PopBehaviour(A, NUM_BTYPE);
  // B runs on MOVE, so asking ROOT to pop it does nothing.
  brain.PopBehaviour(B, ROOT);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  brain.PopBehaviour(B, MOVE);
  brain.Update();
  // A popped behaviour is shut down twice as long as the pool knows it, so OnShutdown has to bear
  // a second call.
  EXPECT_THAT(TakeCalls(), ElementsAre("B shutdown", "B shutdown", "A unpause", "A update", "C update"));
}

TEST_F(BrainTest, ReplacingUncoversWhatIsBeneathAndRemovingGoesBottomFirst) {
  const Handle<BehaveBase> first = brain.PushBehaviour(A, MOVE, false);
  brain.PushBehaviour(B, MOVE, false);
  TakeCalls();
  brain.PushBehaviour(C, MOVE, true);
  // B goes first, which uncovers A for a moment, and A is then paused again by C.
  EXPECT_THAT(TakeCalls(), ElementsAre("B shutdown", "B shutdown", "A unpause", "A pause", "C init"));
  // Pushing NONE empties the stack.
  brain.PushBehaviour(NONE, MOVE, false);
  EXPECT_THAT(TakeCalls(), ElementsAre("A shutdown", "A shutdown", "C shutdown", "C shutdown"));
  // The pool returns the first A, so no fourth object is made.
  EXPECT_EQ(brain.PushBehaviour(A, MISC, false), first);
  EXPECT_EQ(BehaveBase::_pListBehaves().size(), 3u);
}

TEST_F(BrainTest, ARefusedPushIsLoggedAndChangesNothingEvenWhenReplacing) {
  brain.PushBehaviour(A, MOVE, false);
  TakeCalls();

  // A already runs on MOVE. The request to replace must not clear anything before the push is
  // known to be possible.
  EXPECT_FALSE(brain.PushBehaviour(A, ATTACK, true));
  EXPECT_THAT(TakeMessages(), OneWith("Behaviour Requested: 12, Type Requested: ATTACK, Type Already Running: MOVE"));
  EXPECT_FALSE(brain.PushBehaviour(B, NUM_BTYPE, true));
  EXPECT_THAT(TakeWarnings(), OneWith("nothing will be done. behaviour: 13"));
  EXPECT_FALSE(brain.PushBehaviour(UNKNOWN, MOVE, true));
  EXPECT_THAT(TakeErrors(), OneWith("unknown Behaviour type: 15"));
  EXPECT_THAT(TakeWarnings(), OneWith("SETUP ISSUE"));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  ProbingBrain uninitialised(owner);
  EXPECT_FALSE(uninitialised.PushBehaviour(B, MOVE, true));
  EXPECT_FALSE(uninitialised.PushBehaviour(brain.CreateBehaviour(B), MOVE, true));
}

TEST_F(BrainTest, RevertingSparesAStackWhoseTopIsItsDefault) {
  // One default for each stack, in stack order: A for MOVE, none for ATTACK, C for the third.
  brain._defaultBehaviours = {A, NONE, C};
  brain.PushBehaviour(B, MOVE, false);
  brain.PushBehaviour(A, MOVE, false);
  brain.PushBehaviour(B, ATTACK, false);
  TakeCalls();
  // NUM_BTYPE means all stacks here. MOVE keeps its A and the B beneath it, and the B on ATTACK is
  // the one shut down.
  brain.RevertToDefaultBehaviours(NUM_BTYPE);
  EXPECT_THAT(TakeCalls(), ElementsAre("B shutdown", "B shutdown", "C init"));
  EXPECT_EQ(brain.GetCurrentBehaviourFromType(ATTACK), NONE);
}

TEST_F(BrainTest, AnObjectDisplacesItsOwnKindAndIsNotLentWhileItRuns) {
  const std::shared_ptr<BehaveBase> moved = BehavePool::_pInstance().GetBehaviour(A, brain);
  brain.PushBehaviour(moved, MOVE, false);
  // The same object cannot be on two stacks, so this push takes it off MOVE.
  brain.PushBehaviour(moved, ROOT, false);
  EXPECT_EQ(brain.GetCurrentBehaviourFromType(MOVE), NONE);
  EXPECT_EQ(brain.GetCurrentBehaviourFromType(ROOT), A);
  EXPECT_FALSE(BehavePool::_pInstance().FindExistingBehaviour(A));
}

TEST_F(BrainTest, ABehaviourSurvivesPoppingItselfAfterThePoolWasCleared) {
  const Handle<Probe> probe = brain.PushBehaviour(A, MOVE, false).As<Probe>();
  brain.PushBehaviour(B, ATTACK, false);
  probe->onUpdate = [&] { brain.OnOwnerDeath(); };
  // From here on the brain alone keeps the probes alive. Popping A inside its own update would
  // destroy it before it writes its last note, unless the brain holds on to it until the update
  // returns.
  BehavePool::_pInstance().ClearBehavePool();
  TakeCalls();
  brain.Update();
  EXPECT_THAT(TakeCalls(), ElementsAre("A shutdown", "B shutdown", "A update"));
  EXPECT_THAT(BehaveBase::_pListBehaves(), IsEmpty());
}

TEST_F(BrainTest, EveryNamedBehaviourCanBeMade) {
  // Names are matched letter by letter, and the enum spells this one so. The usual spelling is
  // refused below.
  EXPECT_EQ(brain.GetBehaviourEnumFromNameString("MOVE_TO_POSIITON"), 7);
  for (int id = ATTACK_RANGED; id < NUM_BEHAVIOURS; ++id) {
    EXPECT_EQ(brain.GetBehaviourEnumFromNameString(Enums::Name(Id(id))), id);
    EXPECT_EQ(brain.CreateBehaviour(id)->_pBehaviourType(), id);
  }
  for (const std::string name : {"MOVE_TO_POSITION", "USE_DEFAULT", "return_home"}) {
    EXPECT_EQ(brain.GetBehaviourEnumFromNameString(name), NONE);
    EXPECT_THAT(TakeWarnings(), OneWith("enum entry not found: " + name));
  }
}

TEST_F(BrainTest, ANewOrderDecidesArrivalAtOnce) {
  brain.FixedUpdate();
  // Checked first, so that the false below is known to come from the order and not from a missing
  // update.
  ASSERT_TRUE(brain._pIsAtCurrentDestination());
  brain.IssueMoveOrder({5, 0, 0}, 1);
  EXPECT_FALSE(brain._pIsAtCurrentDestination());
  owner._pPosition({7, 0, 0});
  brain.IssueMoveOrder({7, 0, 0}, 1);
  EXPECT_TRUE(brain._pIsAtCurrentDestination());
}

TEST_F(BrainTest, AChangeOfTargetIsMeasuredAtOnce) {
  const Soldier& first = Enlist({0, 0, 10});
  Soldier& second = Enlist({3, 4, 0});
  for (const Soldier* target : {&first, &std::as_const(second)}) {
    brain._pIdActorBestTarget(target->_pIdActor());
    brain.UpdateTarget();
  }
  EXPECT_EQ(brain._pTargetInfo()._distToTarget, 5);
  EXPECT_THAT(brain._pTargetInfo()._dirToTarget, IsNear(Vector3(0.6f, 0.8f, 0)));
  // The flat direction leaves out the height: (3, 4, 0) becomes (3, 0, 0), which points right.
  EXPECT_THAT(brain._pTargetInfo()._dirToTargetFlat, IsNear(Math::RIGHT));

  second.Owner().DestroyNow();
  brain.UpdateTarget();
  EXPECT_EQ(brain._pIdActorBestTarget(), -1);
  EXPECT_EQ(brain._pTargetInfo()._distToTarget, 0);
}

}  // namespace
