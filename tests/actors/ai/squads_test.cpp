/*
 * Checks how a Platoon hands out targets, keeps its member list and reports on its members, first
 * with hand-driven soldiers and then in a whole battle. SquadsTest switches the brains of its
 * members off and asks for each target through Choose, so the outcome depends on the order of
 * calls and on the time stepped between them. BattleTest leaves the brains on and looks at what
 * remains once one side is dead. Ids are used for targets because actors are destroyed while the
 * squad may still refer to them.
 */
#include "actors/ai/ai_test.h"
#include "actors/ai/brain/behave_base.h"
#include "support/allocation_counter.h"

using testing::ElementsAre;

namespace {

class SquadsTest : public AiTest {
 protected:
  // Its brain is off, so that the test makes all of its choices.
  Soldier& Join(Vector3 position = Math::ZERO) {
    Soldier& soldier = Enlist(position);
    soldier.Brain().ShutDown();
    squad.AddMember(soldier);
    return soldier;
  }

  // Offers the threats in the given order and returns the chosen actor id, or -1 for none. The
  // order matters, since it settles ties.
  int Choose(const Soldier& member, std::initializer_list<int> threats) {
    KnowledgeList list;
    for (const int id : threats) list.emplace_back(std::make_unique<Knowledge>(id, 0))->_idActorTarget = id;
    return squad.IssueBestTargetFromCollection(list, member._pIdActor());
  }

  Platoon& squad = Add<Platoon>();
  // The two threats are enlisted but never join, so they do not count as members.
  const int wolf = Enlist()._pIdActor();
  const int fox = Enlist()._pIdActor();
};

TEST_F(SquadsTest, MembersSpreadOverTheThreatsUpToTheLimit) {
  squad._pMaxTargetersPerTarget(2);
  std::vector<int> chosen;
  for (int i = 0; i < 5; ++i) chosen.push_back(Choose(Join(), {wolf, fox}));
  // The least targeted threat wins and a tie goes to the first in the list: wolf at 0:0, fox at
  // 1:0, wolf at 1:1, fox at 2:1. With two on each, the limit leaves nothing for the fifth.
  EXPECT_THAT(chosen, ElementsAre(wolf, fox, wolf, fox, -1));
  EXPECT_TRUE(squad.IsAnyMemberTargetingTarget(wolf));

  squad._pMaxTargetersPerTarget(-1);
  // A negative limit is not kept as given but reads back as 5, so wolf can take a third targeter.
  EXPECT_EQ(squad._pMaxTargetersPerTarget(), 5);
  EXPECT_EQ(Choose(Join(), {wolf, fox}), wolf);
  EXPECT_EQ(Choose(Enlist(), {wolf}), -1) << "not a member";
}

TEST_F(SquadsTest, AChoiceHoldsForAWhileAndThenOnlyAgainstThreatsThatAreTaken) {
  const Soldier& member = Join();
  EXPECT_EQ(Choose(member, {wolf}), wolf);
  // The hold on a choice runs out between 1.4 and 1.6 seconds. Before that wolf stays chosen
  // although fox comes first in the list; after it the member leaves wolf, which it targets
  // itself, for the free fox.
  StepFor(1.4);
  EXPECT_EQ(Choose(member, {fox, wolf}), wolf);
  StepFor(0.2);
  EXPECT_EQ(Choose(member, {fox, wolf}), fox);
  EXPECT_FALSE(squad.IsTargetOfSquad(wolf));

  Choose(Join(), {wolf});
  StepFor(2);
  // The hold has run out again, but wolf now belongs to the other member, so the first one stays
  // with fox even though wolf is listed first.
  EXPECT_EQ(Choose(member, {wolf, fox}), fox);
  EXPECT_EQ(Choose(member, {}), -1);
  // An empty list releases fox; what remains is wolf, held by the second member.
  EXPECT_EQ(squad._pNumTargets(), 1);

  // A closed squad still answers with a target but does not record it, hence the -1 below.
  squad.isOpen = false;
  EXPECT_EQ(Choose(member, {fox}), fox);
  EXPECT_EQ(squad.IsMemberTargeting(member._pIdActor()), -1);
}

TEST_F(SquadsTest, ThePhysicsStepDropsWhatIsGoneOrUnwanted) {
  Soldier& vanishing = Join();
  Soldier& staying = Join();
  Choose(vanishing, {wolf});
  Choose(staying, {fox});
  // Makes a member a target of its own squad, which no member has chosen; the step has to drop it
  // as well.
  squad.AddTarget(staying);
  EXPECT_FALSE(squad.IsAnyMemberTargetingTarget(staying._pIdActor()));
  vanishing.Owner().DestroyNow();
  ActorBase::FindActor(fox)->Owner().DestroyNow();
  // Destroying a member does not shorten the list at once. The count is still 2 until the squad
  // has been stepped.
  EXPECT_EQ(squad._pNumMembersTotal(), 2);
  Step(4);
  EXPECT_EQ(squad._pNumMembersTotal(), 1);
  EXPECT_EQ(squad._pNumTargets(), 0);
  // The hold on fox ended together with fox, so a new target is given without waiting.
  EXPECT_EQ(Choose(staying, {wolf}), wolf);
}

TEST_F(SquadsTest, AnActorIsInOneSquadAndDiesQuietlyWithIt) {
  content.Write("templates/smoke.json", R"({"name": "Smoke"})");
  LoadScene(R"([{"name": "Guards", "components": {"Platoon": {}}},
                {"name": "Guard", "components": {"Soldier": {"initialSquad": "/Guards", "prefabsOnDeath": ["smoke"]}},
                 "children": [{"name": "Lance", "components": {"ActorChild": {"initialSquad": "/Guards"}}}]}])");
  Platoon& guards = Get<Platoon>("Guards");
  // Joins the test's own squad first, so that the next line has to move it from there.
  const Handle<Soldier> recruit = Join();
  guards.AddMember(recruit);
  EXPECT_FALSE(squad._pHasMembers());
  EXPECT_EQ(recruit->_pSquad(), &guards);
  // The guard and the recruit are the 2 members; the total of 3 also counts the child actor Lance.
  EXPECT_EQ(guards._pNumMembers(), 2);
  EXPECT_EQ(guards._pNumMembersTotal(), 3);

  guards.Destroy();
  Step();
  // The squad takes its members with it, including the recruit, which was never below it in the
  // scene.
  EXPECT_THAT(ActorBase::_pActorIds(), ElementsAre(wolf, fox));
  // An instance made from a template carries "(Clone)" in its name. None may appear, since dying
  // with the squad must not set off the guard's prefabsOnDeath.
  EXPECT_FALSE(Scene::FindObject("Smoke(Clone)"));
}

TEST_F(SquadsTest, DamageToAllReachesThoseAfterTheOnesThatItKills) {
  Join()._pHealth(10);
  Join()._pHealth(10);
  Soldier& survivor = Join();
  // The first two die of the 30 and leave the list during the loop. A plain walk by index would
  // then step over the survivor, which must come out at 100 - 30 = 70.
  squad.DamageAllMembers(30, 0);
  EXPECT_EQ(survivor._pHealth(), 70);
  EXPECT_EQ(squad.GetMemberActorByIndex(0), &survivor);
  EXPECT_FALSE(squad.GetMemberActorByIndex(1));
  EXPECT_FALSE(squad.GetMemberActorByIndex(-1));
  squad.RestoreAllMemberHealth();
  EXPECT_EQ(survivor._pHealth(), 100);
}

TEST_F(SquadsTest, KnowsWhereItsMembersAreAndWhetherTheyShow) {
  const auto visibility = [&] {
    // The answers are refreshed by stepping, so they are read only after it.
    Step(2);
    return std::array{squad._pAnyMembersVisiblePart(), squad._pAnyMembersVisibleFull(), squad._pAllMembersVisiblePart(),
                      squad._pAllMembersVisibleFull()};
  };
  int nearest = 99;
  // With no members the distance is 0 and the id passed in is left as it was.
  EXPECT_EQ(squad.GetDistanceToNearestSquadMember(Math::ONE, nearest, -1), 0);
  EXPECT_EQ(nearest, 99);
  // For an empty squad "any" is false and "all" is true.
  EXPECT_THAT(visibility(), ElementsAre(false, false, true, true));

  const Soldier& first = Join({5, 0, 0});
  Soldier& second = Join({-3, 0, 0});
  second._isInCameraViewFull = false;
  EXPECT_THAT(visibility(), ElementsAre(true, true, true, false));
  // Both members are 4 away from (1, 0, 0), at 5 and at -3, and the tie goes to the one that
  // joined first. The -1 leaves nobody out, while the next line leaves out the first, giving -3 -
  // 1 = -4.
  EXPECT_EQ(squad.GetNearestSquadMemberPosition(Math::RIGHT, -1), first._pPosition());
  EXPECT_EQ(squad.GetVectorToNearestSquadMember(Math::RIGHT, nearest, first._pIdActor()), Vector3(-4, 0, 0));
  EXPECT_EQ(nearest, second._pIdActor());
}

class BattleTest : public AiTest {
 protected:
  // Six to a side, 80 apart, each carrying a child actor.
  void DrawUp(float blueDamage, float redDamage) {
    content.Write("templates/smoke.json", R"({"name": "Smoke", "tag": "Smoke"})");
    std::string objects = R"({"name": "PLAYER", "components": {"Platoon": {"maxTargetersPerTarget": 3}}},
                             {"name": "ENEMY", "components": {"Platoon": {}}})";
    // Even numbers are blue at z = -40, odd ones red at z = 40. With x = 2i blue stands at 0, 4 up
    // to 20 and red at 2, 6 up to 22. The side's name is also the name of its squad object, which
    // initialSquad refers to.
    for (int i = 0; i < 12; ++i) {
      const bool isBlue = i % 2 == 0;
      objects += Format(R"(, {{"name": "Soldier", "position": [{0}, 0, {1}],
          "components": {{"Soldier": {{"side": "{2}", "initialSquad": "/{2}", "fights": true, "damage": {3},
                                       "prefabsOnDeath": ["smoke"]}}}},
          "children": [{{"name": "Banner", "components": {{"ActorChild": {{}}}}}}]}})",
                        i * 2, isBlue ? -40 : 40, isBlue ? EAllegiance::PLAYER : EAllegiance::ENEMY,
                        isBlue ? blueDamage : redDamage);
    }
    LoadScene("[" + objects + "]");
    Step();
  }
};

TEST_F(BattleTest, TwoSquadsFindEachOtherFightAndDieCleanly) {
  // The slightly higher damage tips an otherwise even fight, so that blue wins.
  DrawUp(1.2f, 1);
  Platoon& blue = Get<Platoon>("PLAYER");
  Platoon& red = Get<Platoon>("ENEMY");
  StepFor(2);
  EXPECT_EQ(blue._pNumTargets(), 6);
  EXPECT_EQ(red._pNumTargets(), 6);

  ASSERT_TRUE(StepUntil([&] { return !red._pHasMembers(); }));
  StepFor(1);
  const int survivors = blue._pNumMembers();
  EXPECT_GT(survivors, 0);
  EXPECT_EQ(blue._pNumTargets() + red._pNumTargets(), 0);
  // Each survivor counts twice, once for itself and once for its Banner, and each of the dead has
  // left one smoke.
  EXPECT_EQ(std::ssize(ActorBase::_pActorIds()), 2 * survivors);
  EXPECT_EQ(std::ssize(Scene::FindObjectsWithTag("Smoke")), 12 - survivors);
  for (const Handle<Soldier>& soldier : Scene::FindAll<Soldier>()) {
    EXPECT_LT(soldier->_pHealth(), 100);
    EXPECT_FALSE(soldier->_pHasTarget() || soldier->_pIsMoving());
  }

  blue.Owner().Destroy();
  Step();
  EXPECT_TRUE(ActorBase::_pDictActors().empty());
  // The behaviours of all twelve soldiers stay listed after their brains are gone, 24 in all, and
  // none may still point to an owner.
  EXPECT_EQ(BehaveBase::_pListBehaves().size(), 24u);
  for (const BehaveBase* behaviour : BehaveBase::_pListBehaves()) EXPECT_FALSE(behaviour->_pOwnerBrain());
}

TEST_F(BattleTest, AStalemateAllocatesNothingAndCanBeQuit) {
  // Without damage nobody dies, so the fight is still going on when the test ends and the game is
  // torn down. The 20 seconds let lists and buffers reach their final size before the counting
  // starts.
  DrawUp(0, 0);
  StepFor(20);
  EXPECT_EQ(CountAllocations([&] { StepFor(5); }), 0u);
}

}  // namespace
