/*
 * Spawns objects by template name through static functions that share one spawner object in the
 * scene, with a cache for each template. Destroy parks an instance in its cache and a later Spawn
 * takes it out again. Filling and emptying caches run as routines over several frames, and lists
 * by tag keep track of what is out. The cases watch the cached count, the warnings and which
 * instance comes back.
 */
#include "presentation/pools/prefab_spawner.h"

#include "platform/content/resources.h"
#include "presentation/pools/prefab_spawner_instance.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using PrefabSpawner::numObjectsCached;
using testing::ElementsAre;
using testing::IsEmpty;

class PrefabSpawnerTest : public RunTest {
 protected:
  PrefabSpawnerTest() {
    content.Write("templates/coin.json", R"({"tag": "Loot"})");
    content.Write("templates/wasp.json", R"({"tag": "Foe"})");
    content.Write("templates/leaf.json", "{}");
  }

  static Handle<SceneObject> Spawn(std::string_view name) {
    return PrefabSpawner::Spawn(name, {1, 2, 3}, Math::IDENTITY);
  }
  // The routine runs on a component of its own, so it goes on when the spawner's object is
  // destroyed.
  RoutineHandle Start(Routine routine) { return Add<Component>().StartRoutine(std::move(routine)); }
};

TEST_F(PrefabSpawnerTest, ACacheGrowsWithAWarningAndReusesWhatComesBack) {
  const Handle<SceneObject> first = Spawn("coin");
  EXPECT_TRUE(first->IsActive() && !first->Parent());
  EXPECT_THAT(first->Position(), IsNear(Vector3(1, 2, 3)));
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // The single cached coin is still out, so the cache grows from one to two and warns. The very
  // first spawn fills a new cache and gives no warning.
  EXPECT_NE(Spawn("coin"), first);
  EXPECT_THAT(TakeWarnings(),
              OneWith("Cache size for [coin] exceeded! Instantiating and increasing cache size to [2]"));

  PrefabSpawner::Destroy(first);
  Step();
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(first->Parent()->Path(), "/PrefabSpawner/coin cache");
  EXPECT_EQ(Spawn("coin"), first);
  // The count covers instances that are out as well as parked ones.
  EXPECT_EQ(numObjectsCached(), 2);
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
  // An object that came from no cache is really destroyed, and null is accepted and ignored.
  PrefabSpawner::Destroy(stranger);
  PrefabSpawner::Destroy(nullptr);
  Step();
  EXPECT_FALSE(stranger);
}

TEST_F(PrefabSpawnerTest, AWarmCacheAllocatesNothing) {
  const auto spawnAndPark = [] { PrefabSpawner::Destroy(Spawn("coin")); };
  // The first round creates the spawner, the cache and the coin; the counted round reuses all
  // three.
  spawnAndPark();
  EXPECT_EQ(CountAllocations(spawnAndPark), 0u);
}

TEST_F(PrefabSpawnerTest, DroppingADestroyedInstanceCanOverlookAFreeOne) {
  Start(PrefabSpawner::PrePopulateCache("leaf", 2));
  Step(2);
  const Handle<SceneObject> first = Spawn("leaf"), second = Spawn("leaf");
  first->DestroyNow();
  PrefabSpawner::Destroy(second);

  // The search drops the destroyed first entry and so misses second, although it is free. A new
  // leaf is made: one remaining plus one new gives the size of 2 in the warning.
  const Handle<SceneObject> third = Spawn("leaf");
  EXPECT_NE(third, second);
  EXPECT_THAT(TakeWarnings(), OneWith("size to [2]"));

  second->DestroyNow();
  third->DestroyNow();
  EXPECT_TRUE(Spawn("leaf"));
}

TEST_F(PrefabSpawnerTest, AMissingTemplateIsLookedForAgainAndALostSpawnerIsMadeAgain) {
  // A failed lookup is not remembered, so the template is found as soon as it exists.
  EXPECT_FALSE(Spawn("gem"));
  content.Write("templates/gem.json", "{}");
  EXPECT_TRUE(Spawn("gem"));

  PrefabSpawner::Instance()->Owner().DestroyNow();
  content.Write("templates/PrefabSpawner.json", R"({"tag": "Own", "components": {"PrefabSpawnerInstance": {}}})");
  // Using the spawner after its object was destroyed makes a new one with no caches, built from
  // the PrefabSpawner template when there is one.
  EXPECT_EQ(numObjectsCached(), 0);
  EXPECT_EQ(PrefabSpawner::Instance()->Owner().Tag(), "Own");
}

TEST_F(PrefabSpawnerTest, ATimedRemovalParksASpawnedObject) {
  content.Write("templates/puff.json",
                R"({"tag": "Puff", "components": {"TimedDestroyer": {"startTimerOnAwake": true, "time": 0.1}}})");
  // The second round gets the parked object again, so its timer has to start afresh on each spawn.
  // A count of 1 shows that it was parked and not destroyed and replaced.
  for (int round = 0; round < 2; ++round) {
    const Handle<SceneObject> puff = Spawn("puff");
    Step(3);
    EXPECT_TRUE(puff->IsActive());
    StepFor(0.2);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_EQ(numObjectsCached(), 1);
  }
}

TEST_F(PrefabSpawnerTest, FillingAddsOneInstanceInEachFrame) {
  const RoutineHandle filling = Start(PrefabSpawner::PrePopulateCache("coin", 3));
  for (const int expected : {0, 1, 2, 3, 3}) {
    EXPECT_EQ(numObjectsCached(), expected);
    Step();
  }
  EXPECT_FALSE(filling.IsRunning());
  // The cache already holds three, so the routine ends without waiting for a frame. A missing
  // template ends it just as early.
  EXPECT_FALSE(Start(PrefabSpawner::PrePopulateCache("coin", 3)).IsRunning());
  EXPECT_FALSE(Start(PrefabSpawner::PrePopulateCache("nothing", 3)).IsRunning());

  // A requested size of zero still makes one leaf: 3 coins + 1 leaf = 4.
  Start(PrefabSpawner::PrePopulateCache("leaf", 0));
  Step(3);
  EXPECT_EQ(numObjectsCached(), 4);
}

TEST_F(PrefabSpawnerTest, EmptyingTakesOneCacheInEachFrameFromTheLast) {
  const Handle<SceneObject> coin = Spawn("coin"), wasp = Spawn("wasp"), leaf = Spawn("leaf");
  int completions = 0;
  PrefabSpawner::EmptyCache([&] { ++completions; });
  // The last cache made is emptied within the call itself, then wasp and coin go one frame apart.
  // The callback comes in the frame after the last cache.
  EXPECT_TRUE(leaf->IsDoomed() && !wasp->IsDoomed());
  Step();
  EXPECT_TRUE(coin && !wasp);
  Step();
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(PrefabSpawner::Instance()->Owner().Children(), IsEmpty());

  Start(PrefabSpawner::EmptyCacheCoroutine([&] { ++completions; }));
  // With no caches left, the routine completes at once, inside Start.
  EXPECT_EQ(completions, 2);
}

TEST_F(PrefabSpawnerTest, RoutinesOutliveTheirCachesAndTheSpawner) {
  const RoutineHandle coins = Start(PrefabSpawner::PrePopulateCache("coin", 9));
  const RoutineHandle wasps = Start(PrefabSpawner::PrePopulateCache("wasp", 9));
  Spawn("leaf");
  bool isEmptied = false;
  Start(PrefabSpawner::EmptyCacheCoroutine([&] { isEmptied = true; }));

  // Takes the template itself, not its name. The routine filling that cache has to notice the loss
  // and stop instead of adding more.
  PrefabSpawner::EmptyObjectFromCache(Resources::LoadTemplate("wasp"));
  EXPECT_THAT(TakeMessages(), OneWith("Removing object cache for [wasp]"));
  Step();
  EXPECT_FALSE(wasps.IsRunning());

  PrefabSpawner::Instance()->Owner().DestroyNow();
  Step();
  EXPECT_FALSE(coins.IsRunning());
  // The callback is made even though the spawner vanished while its caches were being emptied.
  EXPECT_TRUE(isEmptied);
}

TEST_F(PrefabSpawnerTest, TagListsHoldWhatIsLiveAndSwitchedOn) {
  const Handle<SceneObject> coin = Spawn("coin"), wasp = Spawn("wasp"), leaf = Spawn("leaf");
  const std::vector<std::string> tags = {"Loot", "Foe", "Untagged"};
  // The leaf has no tag and is left out, even when Untagged is asked for.
  EXPECT_THAT(PrefabSpawner::FindSceneObjectsWithTag(tags), ElementsAre(wasp, coin));

  const PrefabSpawner::Objects* loot = nullptr;
  // The pointer refers to the spawner's own list, so the changes below show up in it without
  // another query.
  PrefabSpawner::FindSceneObjectsWithTag("Loot", loot);
  PrefabSpawner::changeTagOnObject(wasp, "Loot");
  // An untagged object is not tracked by tag, so this change is refused and the leaf keeps its
  // tag.
  PrefabSpawner::changeTagOnObject(leaf, "Loot");
  EXPECT_THAT(*loot, ElementsAre(coin, wasp));
  EXPECT_THAT(PrefabSpawner::FindSceneObjectsWithTag("Foe"), IsEmpty());
  EXPECT_EQ(leaf->Tag(), "Untagged");

  PrefabSpawner::Destroy(coin);
  EXPECT_THAT(*loot, ElementsAre(wasp));
  wasp->SetActive(false);
  // A query removes inactive objects from the list. Switching the wasp on again does not put it
  // back, so the last query is empty.
  PrefabSpawner::FindSceneObjectsWithTag("Loot");
  wasp->SetActive(true);
  EXPECT_THAT(PrefabSpawner::FindSceneObjectsWithTag("Loot"), IsEmpty());
}

}  // namespace
