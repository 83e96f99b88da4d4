/*
 * Runs the stock behaviours on a real soldier and judges them by the orders it notes, where it
 * ends up and the attacks its brain records. A behaviour is pushed onto one of the brain's stacks,
 * the scene is stepped, and the brain updates whatever is on top. Covering a behaviour pauses it,
 * and popping the cover resumes it. The behaviours come from a shared pool, so what one soldier
 * sets must not reach the next.
 */
#include <set>

#include "actors/ai/ai_test.h"
#include "actors/ai/behaviours/behave_attack_melee.h"
#include "actors/ai/behaviours/behave_move_to_position.h"
#include "actors/ai/behaviours/behave_return_home.h"

using namespace EBehaviourCore;
using enum EBType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Five units from the origin, so a soldier with speed 10 gets there in half a second.
constexpr Vector3 WELL{3, 0, 4};

class FourBlows : public BehaveAttackMelee {
 public:
  FourBlows() { _numMeleeAttacks = 4; }
};

class BehavioursTest : public AiTest {
 protected:
  template <class Behaviour>
  static Behaviour& Push(Soldier& walker) {
    // A temporary behaviour is made just to ask for its type. The one that runs comes from the
    // brain.
    return *walker.Brain().PushBehaviour(Behaviour()._pBehaviourType(), MOVE, false).template As<Behaviour>();
  }

  Soldier& soldier = Enlist();
  SoldierBrain& brain = soldier.Brain();
};

TEST_F(BehavioursTest, AWalkWaitsForItsPointAndResumesAfterAHaltOrAPause) {
  BehaveMoveToPosition& walk = Push<BehaveMoveToPosition>(soldier);
  Step(5);
  EXPECT_THAT(soldier.orders, IsEmpty());
  walk._pMoveToPos(WELL);
  Step(5);
  soldier.goal.reset();
  Step(5);
  // The attack goes onto the MOVE stack on purpose: it covers the walk, which must halt the
  // soldier at once.
  brain.PushBehaviour(ATTACK_RANGED, MOVE, false);
  EXPECT_FALSE(soldier.goal);
  brain.PopBehaviour(ATTACK_RANGED, MOVE);
  StepFor(1);
  // One order when the point was set, one after the goal was lost, and one after the pause.
  EXPECT_THAT(soldier.orders, ElementsAre(WELL, WELL, WELL));
  EXPECT_THAT(soldier._pPosition(), IsNear(WELL));
  EXPECT_FALSE(brain._pMoveBehaviour());
}

TEST_F(BehavioursTest, AWalkCanEndOnDamageOrOnAThreat) {
  BehaveMoveToPosition& walk = Push<BehaveMoveToPosition>(soldier);
  walk._pMoveToPos({500, 0, 0});
  walk._pFiniahOnDamage(true);
  Step(5);
  ASSERT_TRUE(soldier.goal);
  soldier.Hurt(1);
  Step();
  EXPECT_FALSE(soldier.goal);

  // This walk has no point and would wait for ever, so its end can only come from the threat.
  Push<BehaveMoveToPosition>(soldier)._pFiniahOnThreat(true);
  Step(5);
  ASSERT_TRUE(brain._pMoveBehaviour());
  Threaten(soldier, WELL);
  EXPECT_FALSE(brain._pMoveBehaviour());
}

TEST_F(BehavioursTest, APooledBehaviourForgetsItsLastOwnersWishes) {
  BehaveMoveToPosition& walk = Push<BehaveMoveToPosition>(soldier);
  walk._pMoveToPos(WELL);
  walk._pFiniahOnDamage(true);
  walk._pFiniahOnThreat(true);
  BehaveReturnHome& retreat = Push<BehaveReturnHome>(soldier);
  retreat._pDestroyOnArrival(true);
  brain.RemoveBehaviour(MOVE);

  const Handle<Soldier> next = Enlist();
  // The test proves something only if the pool lends the very same object again.
  ASSERT_EQ(&Push<BehaveMoveToPosition>(*next), &walk);
  // Had either wish survived, this hit or the threat below would end the walk, which must still be
  // there at the end.
  next->Hurt(1);
  Threaten(*next, {50, 0, 0});
  EXPECT_THAT(next->orders, IsEmpty());

  ASSERT_EQ(&Push<BehaveReturnHome>(*next), &retreat);
  next->Brain()._pHomePosition(WELL);
  StepFor(1);
  ASSERT_TRUE(next);
  EXPECT_THAT(next->_pPosition(), IsNear(WELL));
  EXPECT_EQ(next->Brain()._pMoveBehaviour(), &walk);
}

TEST_F(BehavioursTest, GoingHomeCanRemoveTheActorAlsoAfterAPause) {
  const Handle<Soldier> leaver = soldier;
  brain._pHomePosition(WELL);
  Push<BehaveReturnHome>(soldier)._pDestroyOnArrival(true);
  Step(5);
  // The attack covers the way home and finishes by itself. The wish to remove the actor on arrival
  // must outlast that pause.
  brain.PushBehaviour(ATTACK_RANGED, MOVE, false)->Finish();
  StepFor(1);
  EXPECT_FALSE(leaver);
}

TEST_F(BehavioursTest, AFollowerStopsAtTwoThirdsOfItsRangeAndReplansSeldom) {
  Soldier& enemy = Threaten(soldier, {0, 0, 12});
  brain.PushBehaviour(MOVE_TO_TARGET, MOVE, false);
  StepFor(2);
  EXPECT_NEAR(soldier._pPosition().z, 12 - 6.5f, 0.3f);
  // The gap grows to about 9.5, which is not yet enough for a second order.
  enemy._pPosition({0, 0, 15});
  StepFor(1);
  EXPECT_EQ(soldier.orders.size(), 1u);

  soldier.speed = 0;
  soldier.orders.clear();
  // The soldier cannot move now, so new orders depend on the enemy alone. From the ordered 100, a
  // shift of 49 to 149 is ignored and one of 50 to 150 is followed.
  for (const float z : {100, 149, 150}) {
    enemy._pPosition({0, 0, z});
    Step(5);
  }
  EXPECT_THAT(soldier.orders, ElementsAre(Vector3(0, 0, 100), Vector3(0, 0, 150)));
  StepFor(1.5);
  EXPECT_EQ(soldier.orders.size(), 3u) << "a stalled follower is sent again";
  enemy.Hurt(100);
  Step();
  EXPECT_FALSE(soldier.goal);
}

TEST_F(BehavioursTest, KeepingRangeReturnsToTheMiddleOfTheBandOnlyFromOutsideIt) {
  Soldier& enemy = Threaten(soldier, {0, 0, 5});
  brain.PushBehaviour(MOVE_WITHIN_RANGE, MOVE, false);
  // Distances of 5 and 35 are corrected to 20, while 11 and 29 are left as they are.
  for (const auto& [from, to] : {std::pair(5.f, 20.f), {35, 20}, {11, 11}, {29, 29}}) {
    enemy._pPosition(soldier._pPosition() + from * Math::FORWARD);
    StepFor(3);
    EXPECT_NEAR(glm::distance(soldier._pPosition(), enemy._pPosition()), to, 0.5f) << from;
  }
  // The enemy stood at z 5, so this point is 30 away from it. The soldier is sent beyond the
  // middle and halted on the way, at 20.
  EXPECT_THAT(soldier.orders.front(), IsNear(Vector3(0, 0, -25)));
}

TEST_F(BehavioursTest, AShooterTurnsToItsTargetAndFiresWithinItsAngle) {
  Threaten(soldier, {0, 0, 20});
  brain.PushBehaviour(ATTACK_RANGED, ATTACK, false);
  const auto firesAt = [&](float angle) {
    soldier.Owner().SetEulerAngles({0, angle, 0});
    // The brain is updated by hand, so a single pass is judged with the angle just set.
    brain.FixedUpdate();
    brain.Update();
    return std::exchange(brain.shots, 0) > 0;
  };
  EXPECT_TRUE(firesAt(24.9f));
  EXPECT_FALSE(firesAt(26));
  // The refused shot at 26 degrees still turned the soldier all the way to its target.
  EXPECT_THAT(soldier._pForward(), IsNear(Math::FORWARD));

  soldier._pIsPlayer(true);
  EXPECT_FALSE(firesAt(0));
  soldier._pIsPlayer(false);
  brain._pAllegiance(EAllegiance::NEUTRAL);
  brain.Update();
  brain._pAllegiance(EAllegiance::PLAYER);
  EXPECT_FALSE(firesAt(0)) << "once it has seen a neutral brain, it is idle until it is pushed again";
}

TEST_F(BehavioursTest, BlowsNeedReachAndComeSlowlyOnTheMove) {
  Soldier& enemy = Threaten(soldier, {5.5f, 0, 0});
  brain.PushBehaviour(std::make_shared<FourBlows>(), ATTACK, false);
  StepFor(1);
  EXPECT_THAT(brain.blows, IsEmpty());

  enemy._pPosition({-4, 0, 0});
  StepFor(2);
  // The set drops repeats and order. A count of 4 yields blows 1 to 3, so it is an upper bound
  // that is itself left out.
  EXPECT_THAT(std::set(brain.blows.begin(), brain.blows.end()), ElementsAre(1, 2, 3));

  brain.blows.clear();
  // A destination elsewhere puts the soldier on the move, and 7 seconds then bring just two blows.
  brain._pDestinationPos(WELL);
  StepFor(7);
  EXPECT_EQ(brain.blows.size(), 2u);
}

}  // namespace
