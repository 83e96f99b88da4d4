/*
 * Follows what a scout learns about others, from sensing through scoring and ranking to
 * forgetting. Sensing adds records, each is given a threat value, the list is sorted by it, and
 * the first record decides the brain's target. Most tests let the scene run long enough for these
 * periodic passes. Some call the senses directly to fix the moment at which a record is made or
 * renewed.
 */
#include <algorithm>

#include "actors/ai/actor_child.h"
#include "actors/ai/actor_dummy_target.h"
#include "actors/ai/ai_test.h"

using enum EAllegiance;
using enum KnowledgeSystem::SENSE;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Targetable and hostile, so that being a child is what keeps it from being sensed.
class HostileTurret : public ActorChild {
 public:
  bool _pIsTargetable() const override { return true; }
};

class KnowledgeTest : public AiTest {
 protected:
  // Keeps the order of the records, so the result also shows their ranking.
  static std::vector<int> KnownTo(const Soldier& knower) {
    std::vector<int> ids;
    for (const auto& record : knower.Brain().Senses()._knowledge) ids.push_back(record->_idActorTarget);
    return ids;
  }

  Soldier& scout = Enlist();
  OpenKnowledge& senses = scout.Brain().Senses();
};

TEST_F(KnowledgeTest, SensesOnlyHostileActorsThatCanBeSeen) {
  const Soldier& ally = Enlist({1, 0, 0}, PLAYER);
  const Soldier& bystander = Enlist({0, 0, 9}, NEUTRAL);
  Soldier& enemy = Enlist({0, 0, 10}, ENEMY);
  Enlist({}, ENEMY).Owner().SetActive(false);
  Soldier& hidden = Add<Soldier>();
  hidden.side = ENEMY;
  hidden.isTargetable = false;
  Add<ActorDummyTarget>();
  SceneObject::Create("Turret", enemy.Owner()).AddComponent<HostileTurret>()._pBrain()->_pAllegiance(ENEMY);
  StepFor(2);
  EXPECT_THAT(KnownTo(scout), ElementsAre(enemy._pIdActor()));
  // A neutral soldier senses both sides. The order follows distance: 1 to the enemy, 9 to the
  // scout and about 9.06 to the ally.
  EXPECT_THAT(KnownTo(bystander), ElementsAre(enemy._pIdActor(), scout._pIdActor(), ally._pIdActor()));

  enemy.isTargetable = false;
  Step();
  EXPECT_FALSE(scout._pHasTarget());
}

TEST_F(KnowledgeTest, ThePlayerIsSensedOnlyWhileBothAreOnScreen) {
  Soldier& player = Enlist({0, 0, 10}, ENEMY);
  player._pIsPlayer(true);
  for (const bool isScoutShown : {false, true}) {
    for (const bool isPlayerShown : {false, true}) {
      scout._isInCameraViewPart = isScoutShown;
      player._isInCameraViewPart = isPlayerShown;
      // Without this a record from the round before would still be there and hide a failure to
      // sense.
      senses.ClearAllKnowledge();
      senses.FindNewKnowledge();
      EXPECT_EQ(!KnownTo(scout).empty(), isScoutShown && isPlayerShown);
    }
  }
}

TEST_F(KnowledgeTest, ThreatFallsWithDistanceAndSteepnessAndDecidesTheTarget) {
  Soldier& high = Enlist({10, 5, 0}, ENEMY);
  Soldier& far = Enlist({0, 0, 20}, ENEMY);
  senses.ClearAllKnowledge();
  senses.FindNewKnowledge();
  const Knowledge& record = *senses.GetExistingKnowledge(high._pIdActor());
  // A new record scores 300 less the distance: 300 - sqrt(125) = 288.82. The later pass also takes
  // off about half a point for the height.
  EXPECT_NEAR(record._threatValue, 288.82f, 0.01f);
  StepFor(0.7);
  EXPECT_NEAR(record._threatValue, 288.28f, 0.01f);
  EXPECT_EQ(scout.Target(), &high);

  // The far enemy has 300 - 20 = 280, and these 9 points lift it to 289, just above 288.28.
  scout.Brain().score = [&](const Knowledge& known) { return known._idActorTarget == far._pIdActor() ? 9 : 0; };
  StepFor(0.7);
  EXPECT_EQ(scout.Target(), &far);
}

TEST_F(KnowledgeTest, ForgetsWhatHasBeenOutOfSightForItsMemoryTime) {
  senses._memoryTime = 3;
  senses._sightRangeSqrd = 20 * 20;
  // Exactly at the limit of 20, which still counts as in sight.
  Soldier& enemy = Threaten(scout, {0, 0, 20});
  StepFor(5);
  // Renews the record now, so that the 3 seconds run from here and not from an earlier pass.
  senses.FindNewKnowledge();
  enemy._pPosition({0, 0, 21});
  StepFor(2.9);
  EXPECT_TRUE(scout._pHasTarget());
  StepFor(0.2);
  EXPECT_FALSE(scout._pHasTarget());
}

TEST_F(KnowledgeTest, ACrowdOutgrowsThePoolAndScoresThatAreNoNumbersComeLast) {
  // The scout has id 0, so the enemies are 1 to 40 and the odd ones score NAN. NAN compares false
  // with everything, which would upset a plain sort.
  scout.Brain().score = [](const Knowledge& known) { return known._idActorTarget % 2 ? NAN : 0; };
  for (int i = 1; i <= 40; ++i) Enlist({0, 0, i}, ENEMY);
  StepFor(2);
  const std::vector<int> known = KnownTo(scout);
  ASSERT_EQ(known.size(), 40u);
  // Id 2 is the nearest enemy with a usable score.
  EXPECT_EQ(known.front(), 2);
  EXPECT_TRUE(std::ranges::is_partitioned(known, [](int id) { return id % 2 == 0; }));
}

TEST_F(KnowledgeTest, ARecordIsFreedOnceAndADecoysPriorityCounts) {
  LoadScene(R"([{"name": "Lure", "position": [0, 0, 10], "components": {"ActorDummyTarget": {"priority": "HIGH"}}}])");
  Knowledge& record = senses.GetOrCreateNewKnowledge();
  record._idActorTarget = Get<ActorBase>("Lure")._pIdActor();
  record._senseType = TOUCH;
  senses.AddKnowledge(record);
  StepFor(0.7);
  // 300 less the distance of 10, plus 15 for touch and 200 for the high priority.
  EXPECT_EQ(record._threatValue, 300 - 10 + 15 + 200);
  EXPECT_TRUE(scout.Brain()._pTargetInfo()._dummyTarget);

  senses.RemoveKnowledge(record);
  // The second removal must not free the record again, and -1, the id of a freed record, must not
  // match one either.
  senses.RemoveKnowledge(record);
  senses.RemoveKnowledge(-1);
  EXPECT_THAT(KnownTo(scout), IsEmpty());
  EXPECT_EQ(record._idActorTarget, -1);
}

TEST_F(KnowledgeTest, TiesGoBySenseThenDistanceThenId) {
  const auto make = [](int id, float threat, KnowledgeSystem::SENSE sense, float distanceSqrd) {
    Knowledge record(id, 0);
    record._threatValue = threat;
    record._senseType = sense;
    record._distanceSqrd = distanceSqrd;
    return record;
  };
  // Neighbours are told apart by one further field each time: threat 2 before 1, touch before
  // vision, squared distance 1 before 4, id 5 before 6.
  const std::array ranked{make(9, 2, HEARING, 9), make(8, 1, TOUCH, 9), make(7, 1, VISION, 1), make(5, 1, VISION, 4),
                          make(6, 1, VISION, 4)};
  for (size_t i = 1; i < ranked.size(); ++i) {
    EXPECT_EQ(ranked[i - 1].CompareTo(ranked[i]), -1) << i;
    EXPECT_EQ(ranked[i].CompareTo(ranked[i - 1]), 1) << i;
  }
  // The same id makes two records equal, whatever their threat.
  EXPECT_EQ(ranked[0].CompareTo(Knowledge(9, 0)), 0);
  EXPECT_EQ(ranked[0].CompareTo(9), -1);
  EXPECT_THAT(TakeErrors(), OneWith("other type:int"));
}

}  // namespace
