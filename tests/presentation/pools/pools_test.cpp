/*
 * Checks object pools that make, hand out and take back instances, the manager that finds pools by
 * name, and a loader that places one prefab for each signal. Load puts the wanted component on an
 * object called Pool, with optional fields and children, and returns it. Most cases then hand
 * objects out, give them back or destroy them behind the pool's back, and look at which instance
 * comes next.
 */
#include "platform/base/type_name.h"
#include "presentation/pools/prefab_pool_manager.h"
#include "presentation/pools/prepopulated_object_pool.h"
#include "presentation/pools/template_name_pool.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PoolsTest : public RunTest {
 protected:
  PoolsTest() {
    content.Write("templates/coin.json", R"({"tag": "Coin"})");
    content.Write("templates/gem.json", R"({"tag": "Gem"})");
  }

  template <class T>
  T& Load(std::string_view fields, std::string_view children = "") {
    // The component's scene name is derived from the C++ type, and doubled braces come out as
    // single ones in the JSON.
    LoadScene(Format(R"([{{"name": "Pool", "components": {{"{}": {{ {} }} }}, "children": [{}] }}])",
                     ShortTypeName(typeid(T)), fields, children));
    return Get<T>("Pool");
  }
};

TEST_F(PoolsTest, APoolHandsOutInOrderAndThenInTheOrderGivenBack) {
  // The null prefab adds nothing despite its count of 5, so 2 + 1 = 3 instances are made at load,
  // inactive.
  PrefabPool& pool = Load<PrefabPool>(R"("prefabs": [["@coin", 2], [null, 5], ["@gem", 1]], "instanceName": "Bit")");
  const std::vector<SceneObject*> made(pool.Owner().Children().begin(), pool.Owner().Children().end());
  ASSERT_THAT(made, SizeIs(3));
  for (SceneObject* instance : made) {
    EXPECT_FALSE(instance->IsActive());
    EXPECT_EQ(pool.Instantiate({4, 5, 6}, Math::IDENTITY).Get(), instance);
    EXPECT_EQ(instance->Name(), "Bit");
    EXPECT_TRUE(instance->IsActive() && instance->Position() == Vector3(4, 5, 6));
  }
  EXPECT_FALSE(pool.Instantiate());

  pool.Destroy(made[2]);
  pool.Destroy(made[0]);
  // Giving the same instance back twice must count once. Otherwise the third request below would
  // hand out made[0] again instead of null.
  pool.Destroy(made[0]);
  EXPECT_EQ(pool.Instantiate().Get(), made[2]);
  EXPECT_EQ(pool.Instantiate().Get(), made[0]);
  EXPECT_FALSE(pool.Instantiate());

  // The free list is empty here, so the cycle returns made[1] and gets that same instance out
  // again, without allocating.
  const auto cycle = [&] {
    pool.Destroy(made[1]);
    pool.Instantiate();
  };
  EXPECT_EQ(CountAllocations(cycle), 0u);
}

TEST_F(PoolsTest, AnExhaustedPoolReusesItsOldestLivingInstance) {
  PrefabPool& pool = Load<PrefabPool>(R"("prefabs": [["@coin", 4]], "onInstantiateFailed": "USE_OLDEST")");
  // Destroying one of the four leaves three living instances, and the pool has to skip the dead
  // one.
  pool.Owner().Children()[0]->DestroyNow();
  const Handle<SceneObject> first = pool.Instantiate(), second = pool.Instantiate(), third = pool.Instantiate();
  EXPECT_FALSE(pool.CreateInstance());
  // Reuse makes first the newest, so the order is now second, third, first. With second destroyed,
  // third is the next to be reused.
  EXPECT_EQ(pool.Instantiate(), first);
  second->DestroyNow();
  EXPECT_EQ(pool.Instantiate(), third);

  first->DestroyNow();
  third->DestroyNow();
  // With no living instance left there is nothing to reuse, so the result is null.
  EXPECT_FALSE(pool.Instantiate());
}

TEST_F(PoolsTest, APoolSetsItselfUpWhenItsSettingSays) {
  for (const bool isManual : {false, true}) {
    Restart();
    PrefabPool& pool =
        Load<PrefabPool>(Format(R"("prefabs": [["@coin", 1]], "initType": "{}")", isManual ? "MANUAL" : "START"));
    EXPECT_FALSE(pool.Instantiate());
    EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabPool:Pool] Not initialized"));
    Step();
    // START fills the pool in the first frame, while MANUAL waits for Initialize. Calling
    // Initialize on a pool that is already filled adds nothing, so both rounds end with one child.
    EXPECT_THAT(pool.Owner().Children(), SizeIs(isManual ? 0 : 1));
    pool.Initialize();
    EXPECT_THAT(pool.Owner().Children(), SizeIs(1));
  }
}

TEST_F(PoolsTest, AnOfflinePoolUsesWhatTheSceneStored) {
  PrefabPool& pool = Load<PrefabPool>(R"("prefabs": [["@coin", 3]], "isCreateOffline": true, "instances": ["Kept"])",
                                      R"({"name": "Kept", "active": false})");
  // The settings ask for three coins, but an offline pool makes none while playing and hands out
  // the stored child alone.
  EXPECT_EQ(pool.Instantiate()->Name(), "Kept");
  EXPECT_FALSE(pool.OfflineCreateInstances());
  EXPECT_THAT(TakeErrors(), OneWith("Offline create not allowed when playing"));
  EXPECT_THAT(pool.Owner().Children(), SizeIs(1));
}

TEST_F(PoolsTest, AManagerFindsItsPoolsByName) {
  PrefabPoolManager& manager = Load<PrefabPoolManager>(R"("pools": [
    {"name": "Coins", "prefabs": [["@coin", 1]]}, {}, {"name": "Coins", "prefabs": [["@gem", 1]]},
    {"name": "Mixed", "prefabs": [["@coin", 1], ["@gem", 1]], "onInstantiateFailed": "USE_OLDEST"}])");
  // Pool numbers count from zero. The second pool named Coins is refused and the first keeps the
  // name, so Coins goes on giving coins and not gems.
  EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabPoolManager] Pool 1 unnamed", HasSubstr("RefreshDict: Key 2")));

  const Handle<SceneObject> coin = manager.Instantiate("Coins");
  // Instances carry their pool's name, and that is how Destroy finds the pool when given just the
  // object.
  EXPECT_EQ(coin->Path(), "/Pool/PrefabPool_Coins/Coins");
  EXPECT_EQ(coin->Tag(), "Coin");
  EXPECT_FALSE(manager.Instantiate("Coins"));
  manager.Destroy(coin);
  EXPECT_EQ(manager.Instantiate("Coins"), coin);

  // With two entries this allows a single order: coin, gem becomes gem, coin.
  EXPECT_EQ(manager.Instantiate("Mixed")->Tag(), "Gem");  // a shuffle leaves nothing in its place
  EXPECT_TRUE(manager.CanReuseInstances("Mixed"));
  EXPECT_FALSE(manager.CanReuseInstances("Coins"));

  // An empty name returns null without an error here, whereas Destroy reports it. That is why the
  // first of the three errors is the one about Hats.
  EXPECT_FALSE(manager.Instantiate(""));
  EXPECT_FALSE(manager.Instantiate("Hats"));
  manager.Destroy("", coin);
  // Without a name the coin cannot be matched to a pool, so Destroy reports it.
  coin->SetName("");
  manager.Destroy(coin);
  EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabPoolManager] Failed to find pool: Hats", HasSubstr("Missing pool name"),
                                        HasSubstr("Instance unnamed")));
}

TEST_F(PoolsTest, PreparedObjectsGoOutAndComeBackByName) {
  PrepopulatedObjectPool& pool = Load<PrepopulatedObjectPool>(
      R"("objectPools": [{"name": "Hat", "poolRoot": ".", "instancePool": ["A", "B"]}, {"name": "Sock"},
        {"name": "coin", "poolRoot": ".", "instancePool": [], "objectPrefab": "@coin", "doAllowOverflow": true},
        {"name": "gem", "instancePool": [], "doAllowOverflow": true}])",
      R"({"name": "A", "active": false}, {"name": "B", "active": false})");
  EXPECT_EQ(PrepopulatedObjectPool::Instance().Get(), &pool);

  const std::vector<std::string> names = {"Sock", "Hat", "gem"};
  // A list of names is tried until one pool can deliver, and passes over the others without a
  // warning. Single names do warn, as the loop below shows.
  const Handle<SceneObject> a = pool.getObject(names), b = pool.getObject("Hat");
  EXPECT_EQ(a->Path() + b->Path(), "/A/B");
  EXPECT_TRUE(a->IsActive());
  EXPECT_FALSE(pool.hasAvalibleObject(names) || pool.getObject(names));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  // gem allows overflow but has no prefab to make an object from, so it counts as empty like Hat.
  for (const char* name : {"Hat", "Sock", "gem", "Shoe"}) EXPECT_FALSE(pool.getObject(name));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[Hat] was Empty!"), HasSubstr("[Sock] was Null!"),
                                          HasSubstr("[gem] was Empty!"), HasSubstr("pool for [Shoe]")));

  // Disposal goes by object name. Renamed to Hat, b is switched off and goes back to that pool,
  // while a, still called A, matches no pool and is destroyed.
  b->SetName("Hat");
  pool.disposeOfObject(a);
  pool.disposeOfObject(b);
  Step();
  EXPECT_FALSE(a || b->IsActive());
  EXPECT_EQ(pool.getObject("Hat"), b);

  // This pool starts empty and makes the object from its prefab on demand. Once disposed of, the
  // object serves the next request.
  const Handle<SceneObject> overflow = pool.getObject("coin");
  pool.disposeOfObject(overflow);
  EXPECT_EQ(pool.getObject("coin"), overflow);
  EXPECT_EQ(pool.objectPools[2].poolSize, 2);
}

TEST_F(PoolsTest, APoolableObjectFindsItsWayBackWhileThePoolLives) {
  TemplateNamePool& pool = Load<TemplateNamePool>("");
  EXPECT_FALSE(pool.GetObject("nothing", true));

  const Handle<PoolableObject> coin = pool.GetObject("coin", true);
  EXPECT_THAT(coin->Owner().Position(), IsNear(Vector3(0, -999, 0)));
  // Moves the coin out of the pool and away from the parking place, so that ReturnToPool has
  // something to undo. Objects stay active in this pool and are parked at height -999.
  coin->Owner().SetParent(nullptr);
  coin->Owner().SetPosition(Math::ONE);
  coin->ReturnToPool();
  EXPECT_TRUE(coin->Owner().IsActive());
  EXPECT_THAT(coin->Owner().Position(), IsNear(Vector3(0, -999, 0)));
  EXPECT_THAT(pool.ActiveObjects(), IsEmpty());

  pool.CreateAndPoolObject("gem", 2);
  pool.Owner().Children().back()->DestroyNow();
  EXPECT_TRUE(pool.GetObject("gem", false) && pool.GetObject("gem", false));
  EXPECT_EQ(pool.GetObject("coin", false), coin);

  // Detached, the coin outlives the destroyed pool. ReturnToPool then finds no pool to join and
  // leaves the coin without a parent.
  coin->Owner().SetParent(nullptr);
  pool.Owner().DestroyNow();
  coin->ReturnToPool();
  EXPECT_FALSE(coin->Owner().Parent());
}

TEST_F(PoolsTest, ALoaderUsesItsSpawnPointWhileThereIsOne) {
  LoadScene(R"([{"name": "Spot", "position": [7, 0, 0]}, {"name": "Loader", "position": [0, 3, 0],
    "components": {"PrefabLoader": {"prefab": "@coin", "spawnPoint": "Spot"}}}])");
  for (const Vector3& expected : {Vector3(7, 0, 0), Vector3(0, 3, 0)}) {
    Scene::FindObject("Loader")->SendMessage("OnSignal");
    EXPECT_THAT(Scene::FindObjectsWithTag("Coin").back()->Position(), IsNear(expected));
    // Switches Spot off, the first root in the scene. An inactive spawn point counts as none, so
    // the second coin appears at the loader's own position.
    Scene::Roots().front()->SetActive(false);
  }
}

}  // namespace
