/*
 * Plays short scenes with live actors and checks what the rest of the game may rely on: ids,
 * creation from templates, damage and death, facing, and the bonds of children and decoys. A test
 * adds an actor, steps the scene so that it is set up, acts on it and often steps again, since
 * destruction and pinning show after a step. Where an actor may be gone by then, it is held by a
 * Handle and not by a reference.
 */
#include "actors/ai/actor_child.h"
#include "actors/ai/actor_dummy_target.h"
#include "actors/ai/ai_test.h"
#include "platform/time/time.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ActorsTest = AiTest;

// Ids count up from 0. Once actor 1 is destroyed the next gets 2, so an id that was kept cannot
// come to mean somebody else. A restart begins again at 0.
TEST_F(ActorsTest, TheRegistryListsTheLivingInOrderAndNeverReusesAnId) {
  Enlist();
  Soldier& second = Enlist();
  EXPECT_THAT(ActorBase::_pActorIds(), ElementsAre(0, 1));
  EXPECT_EQ(ActorBase::FindActor(1), &second);

  second.Owner().DestroyNow();
  Enlist();
  EXPECT_THAT(ActorBase::_pActorIds(), ElementsAre(0, 2));
  EXPECT_FALSE(ActorBase::FindActor(1));

  Restart();
  EXPECT_EQ(Enlist()._pIdActor(), 0);
}

TEST_F(ActorsTest, CreatesOnlyFromTemplatesThatHoldAnActor) {
  // The guard's template is inactive, yet the actor made from it has to be alive two steps later.
  content.Write("templates/guard.json", R"({"name": "Guard", "active": false, "components": {"Soldier": {}}})");
  content.Write("templates/rock.json", R"({"name": "Rock"})");
  for (const char* name : {"", "missing", "rock"}) EXPECT_FALSE(ActorBase::CreateActor(name, Math::ONE)) << name;

  const Handle<ActorBase> guard = ActorBase::CreateActor("guard", {1, 2, 3}, Math::Euler(0, 90, 0));
  Step(2);
  // The single root is the guard. The refused rock, whose template does exist, must leave no
  // object behind.
  EXPECT_EQ(Scene::Roots().size(), 1u);
  EXPECT_TRUE(guard->_pIsAlive());
  EXPECT_THAT(guard->_pPosition(), IsNear(Vector3(1, 2, 3)));
  EXPECT_THAT(guard->_pForward(), IsNear(Math::RIGHT));
}

TEST_F(ActorsTest, DamageGoesThroughTheSquadAndIsReportedUnlessFatal) {
  Soldier& soldier = Enlist();
  Platoon& squad = Add<Platoon>();
  squad.damageShare = 0.5f;
  squad.AddMember(soldier);
  std::vector<std::string> heard;
  soldier._pOnTakeDamageSpecificActor().Add([&](ActorBase& actor) { heard.push_back(ToText(actor._pHealth())); });
  ActorBase::_pOnTakeDamageAnyActor().Add(
      [&](int id, float amount, EAllegiance side) { heard.push_back(Format("{} {} {}", id, amount, side)); });

  // The squad halves 60 to 30, so health falls from 100 to 70. The listeners get the health after
  // the hit and the reduced amount.
  soldier.Hurt(60);
  soldier._pHealth(150);
  EXPECT_EQ(soldier._pHealthNormalised(), 1);
  // Half of 500 is still fatal, so neither list entry comes from this hit. Death also takes the
  // soldier out of the squad.
  soldier.Hurt(500);
  EXPECT_THAT(heard, ElementsAre("70", "0 30 PLAYER"));
  EXPECT_EQ(soldier._pHealth(), 0);
  EXPECT_FALSE(squad._pHasMembers());
}

TEST_F(ActorsTest, DiesOnceHoweverOftenItIsHit) {
  content.Write("templates/smoke.json", R"({"name": "Smoke"})");
  // The smoke is expected at the Chest, two units above the guard, and the empty and missing names
  // before it must not keep it from appearing.
  LoadScene(R"([{"name": "Guard", "children": [{"name": "Chest", "position": [0, 2, 0]}],
                 "components": {"Soldier": {"targetMarker": "Chest", "prefabsOnDeath": ["", "missing", "smoke"]}}}])");
  Step();
  Soldier& soldier = Get<Soldier>("Guard");
  int deaths = 0;
  soldier._pOnDeath().Add([&](ActorBase&) { ++deaths; });
  soldier.Hurt(100);
  soldier.Hurt(100);
  // The actor is out of use at once, while its object is looked for only after the next step.
  EXPECT_FALSE(soldier._pIsInUse());
  Step();
  EXPECT_EQ(deaths, 1);
  ASSERT_EQ(Scene::Roots().size(), 1u);
  EXPECT_THAT(Scene::FindObject("Smoke(Clone)")->Position(), IsNear(Vector3(0, 2, 0)));
}

TEST_F(ActorsTest, FacesItsVelocityWhichAPauseLeavesAlone) {
  Soldier& soldier = Enlist();
  soldier.goal = {100, 0, 0};
  Step(3);
  // With a scale of 0 no time passes, so a velocity worked out as distance over time would be lost
  // here. The last one, 10 along x, has to stay.
  Time::SetScale(0);
  Step(3);
  EXPECT_THAT(soldier._pVelocity(), IsNear(Vector3(10, 0, 0), 0.01f));
  EXPECT_NEAR(soldier._pSpeed(), 10, 0.01f);
  EXPECT_THAT(soldier._pForward(), IsNear(Math::RIGHT));
}

TEST_F(ActorsTest, OneThatIsMadeInMidFrameDoesNotSeemToHaveComeFromTheOrigin) {
  Handle<Soldier> soldier;
  Add<Platoon>().Invoke("Spawn", 0, [&] {
    soldier = Add<Soldier>();
    // Were the origin taken as its previous place, this jump of 50 along x would count as movement
    // and turn the soldier to the right.
    soldier->_pPosition({50, 0, 0});
  });
  Step(3);
  EXPECT_THAT(soldier->_pForward(), IsNear(Math::FORWARD));
}

TEST_F(ActorsTest, AChildIsPinnedToItsParentAndLivesExactlyAsLong) {
  // Deck is no actor, so the turret has to look past it to find the tank.
  LoadScene(R"([{"name": "Tank", "components": {"Soldier": {}}, "children": [{"name": "Deck", "children": [
                  {"name": "Turret", "position": [0, 1, 0], "components": {"ActorChild": {"yRotRange": [-30, 45]}}},
                  {"name": "Spare", "components": {"ActorChild": {}}}]}]}])");
  Step();
  Soldier& tank = Get<Soldier>("Tank");
  ActorChild& turret = Get<ActorChild>("Turret");
  EXPECT_EQ(turret._pParentActor(), &tank);
  EXPECT_EQ(ActorChild::FindActorChild(turret._pIdActor()), &turret);
  EXPECT_FALSE(ActorChild::FindActorChild(tank._pIdActor()));

  // Angles read back between 0 and 360: 90 is cut to 45, -90 is cut to -30 and reads 330, and -10
  // is within the range and reads 350.
  for (const auto& [aimed, allowed] : {std::pair(90.f, 45.f), {-90, 330}, {-10, 350}}) {
    turret.Owner().SetLocalEulerAngles({0, aimed, 0});
    turret.UpdateLookAtPos();
    EXPECT_NEAR(turret.Owner().LocalEulerAngles().y, allowed, 0.01f);
  }

  Scene::FindObject("Spare")->DestroyNow();
  EXPECT_THAT(ActorChild::_pListActorChildChars(), ElementsAre(&turret));
  // Neither a position of its own, nor damage, nor a death call affects the turret. It ends at the
  // tank's (5, 0, 0) plus its offset (0, 1, 0).
  turret._pPosition({9, 9, 9});
  tank.Teleport({5, 0, 0}, Math::RIGHT);
  turret.TakeDamage(1000, Math::ZERO, Math::UP, 0, false, 0);
  turret.OnDeath(false);
  Step();
  EXPECT_THAT(turret._pPosition(), IsNear(Vector3(5, 1, 0)));
  EXPECT_TRUE(turret._pIsAlive());
  tank.Hurt(100);
  EXPECT_FALSE(turret._pIsAlive());
}

TEST_F(ActorsTest, AChildWithoutAParentWarnsAndIsNotAlive) {
  const ActorChild& orphan = Add<ActorChild>("Orphan");
  EXPECT_THAT(TakeWarnings(), OneWith("ChildActorName: Orphan"));
  EXPECT_FALSE(orphan._pIsAlive());
}

TEST_F(ActorsTest, ADecoyLivesWithoutHealthAndCanStillBeKilled) {
  const Handle<ActorDummyTarget> decoy = Add<ActorDummyTarget>();
  Step();
  EXPECT_TRUE(decoy->_pIsAlive());
  // Its health is 0 from the start, so being alive cannot be judged by health here.
  EXPECT_EQ(decoy->_pHealth(), 0);
  decoy->TakeDamage(1, Math::ZERO, Math::UP, 0, false, 0);
  Step();
  EXPECT_FALSE(decoy);
  EXPECT_THAT(ActorDummyTarget::_pListDummyTargets(), IsEmpty());
}

}  // namespace
