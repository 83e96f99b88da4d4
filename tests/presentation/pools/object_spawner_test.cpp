/*
 * Spawns and despawns bees through an object spawner, its spawn points and the facade that picks a
 * spawner by type. LoadSpawner puts the owner, the instantiator, the points and the spawner on one
 * object, Hive, so that "." refers to each of them. The owner, the bees and the callers write into
 * one shared list of notices, which shows the order of callbacks across objects; TakeNotices
 * empties it between steps.
 */
#include "core/services/facades.h"
#include "math/polygons/point_list.h"
#include "math/polygons/poly_area.h"
#include "platform/reflect/type_of.h"
#include "presentation/pools/object_spawn_facade.h"
#include "presentation/pools/object_spawn_points.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using namespace VeltoEngine;
using GameDefines::ESpawnObjectType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

RunLocal<std::vector<std::string>> notices;

struct Beekeeper : Component, ObjectSpawner::IOwner {
  void OnSpawned(SceneObject&) override { notices->push_back("keeper in"); }
  void OnDespawn(SceneObject& object) override {
    notices->push_back("keeper out");
    // The action is cleared before it is called, so a despawn that the action itself causes cannot
    // run it a second time.
    if (const auto action = std::exchange(onNextDespawn, {})) action(object);
  }
  // Gives the owner its own way to ask for a despawn, apart from the bee's wantsOut flag.
  bool IsWantDespawn(SceneObject& object) override { return object.Tag() == "Tired"; }

  std::function<void(SceneObject&)> onNextDespawn;

  VELTO_REFLECT(Beekeeper, Component)
};

struct SpawnedBee : Component, ObjectSpawner::ISpawnObject {
  void OnSpawned() override { notices->push_back("bee in"); }
  void OnDespawn() override { notices->push_back("bee out"); }
  bool _pIsWantDespawn() const override { return wantsOut; }

  bool wantsOut = false;

  VELTO_REFLECT(SpawnedBee, Component)
};

class ObjectSpawnerTest : public RunTest {
 protected:
  ObjectSpawnerTest() {
    // The scene and the bee template name these components as text, so they have to be registered
    // before either is loaded.
    Types::Register<Beekeeper, SpawnedBee>();
    content.Write("templates/bee.json", R"({"components": {"SpawnedBee": {}}})");
  }

  // Over a pool of three that reuses its oldest, or over no pool.
  ObjectSpawner& LoadSpawner(bool isPooled, std::string_view points = "") {
    // The pool exists in both cases, but the spawner uses it just when the pooled instantiator is
    // present. Otherwise each bee is made from the template.
    const std::string_view source = isPooled
                                        ? R"("PrefabPoolManagerInstantiator": {"poolManager": ".", "poolName": "B"})"
                                        : R"("BasicPrefabInstantiator": {"prefab": "@bee"})";
    LoadScene(Format(R"([{{"name": "Hive", "position": [0, 9, 0], "children": [{{"name": "Swarm"}}], "components": {{
      "PrefabPoolManager": {{"pools": [["B", [["@bee", 3]], "USE_OLDEST", null]]}}, {}, "Beekeeper": {{}},
      "PointList": {{}}, "PolyArea": {{}}, "PolyArea#2": {{}}, "ObjectSpawnPoints": {{ {} }},
      "ObjectSpawner": {{"owner": ".", "objectInstantiator": ".", "objectContainer": "Swarm",
                         "defaultSpawnPoints": ".", "isFailedSpawnError": true}} }} }}])",
                     source, points));
    return Get<ObjectSpawner>("Hive");
  }

  static std::vector<std::string> TakeNotices() { return std::exchange(*notices, {}); }
  // Bees waiting in the pool are not found: unpooled scenes also hold a pool of three, yet the
  // counts cover spawned bees alone.
  static std::vector<Handle<SpawnedBee>> Bees() { return Scene::FindAll<SpawnedBee>(); }
};

TEST_F(ObjectSpawnerTest, ObjectsAreDespawnedOnRequestOrWhenTheyOrTheOwnerWant) {
  ObjectSpawner& spawner = LoadSpawner(false);
  spawner.SpawnObjects(1, Math::ONE, [](SceneObject&) { notices->push_back("caller"); });
  EXPECT_THAT(TakeNotices(), ElementsAre("keeper in", "bee in", "caller"));
  EXPECT_EQ(Bees()[0]->Owner().Parent()->Name(), "Swarm");
  // The given position is in world space: the parent Swarm sits under Hive at height 9, and the
  // bee is still at (1, 1, 1).
  EXPECT_THAT(Bees()[0]->Owner().Position(), IsNear(Math::ONE));

  // Null points fall back to the default spawn points. Those have no settings here and yield
  // Hive's own position, (0, 9, 0).
  spawner.SpawnObjects(4, nullptr);
  const auto bees = Bees();
  EXPECT_THAT(bees[4]->Owner().Position(), IsNear(Vector3(0, 9, 0)));
  // Two frames let first-time work settle before a steady frame is checked for allocations.
  Step(2);
  EXPECT_EQ(CountAllocations([&] { Step(); }), 0u);

  TakeNotices();
  // Three bees leave in three ways. The one destroyed directly gives no notices; the other two
  // give a pair each, with the bee told before the owner, the reverse of the order on spawning.
  bees[0]->Owner().DestroyNow();
  bees[1]->wantsOut = true;
  bees[2]->Owner().SetTag("Tired");
  Step();
  EXPECT_THAT(TakeNotices(), ElementsAre("bee out", "keeper out", "bee out", "keeper out"));
  EXPECT_THAT(Bees(), ElementsAre(bees[3], bees[4]));

  TakeWarnings();
  spawner.DespawnObject(bees[3]->Owner());
  // Hive was not spawned by this spawner, so the request is refused with a warning and Hive stays.
  spawner.DespawnObject(spawner.Owner());
  Step();
  EXPECT_THAT(Bees(), ElementsAre(bees[4]));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ObjectSpawner] Cannot despawn object"));
}

TEST_F(ObjectSpawnerTest, AReusedObjectIsToldOfItsDespawnAndListedOnce) {
  ObjectSpawner& spawner = LoadSpawner(true);
  spawner.SpawnObjects(3, Math::ZERO);
  TakeNotices();
  // The pool of three is used up, so the oldest bee is taken again and has to hear that it leaves
  // before it hears that it arrives.
  spawner.SpawnObject(Math::ONE);
  EXPECT_THAT(TakeNotices(), ElementsAre("bee out", "keeper out", "keeper in", "bee in"));
  spawner.DespawnAll();
  // Three bees give two notices each. A reused bee listed twice would make it eight.
  EXPECT_THAT(TakeNotices(), SizeIs(6));
  EXPECT_THAT(Bees(), IsEmpty());
}

TEST_F(ObjectSpawnerTest, NoticesMaySpawnAndDespawn) {
  for (const bool isPooled : {false, true}) {
    Restart();
    ObjectSpawner& spawner = LoadSpawner(isPooled);
    spawner.SpawnObjects(3, Math::ZERO);
    const auto bees = Bees();
    Handle<SceneObject> late;
    // Runs in the middle of DespawnAll, at the first bee that leaves. It adds a bee to the spawner
    // and removes another that DespawnAll has yet to reach.
    Get<Beekeeper>("Hive").onNextDespawn = [&](SceneObject&) {
      late = spawner.SpawnObject(Math::ONE);  // from the pool, the very one that is leaving
      spawner.DespawnObject(bees[1]->Owner());
    };
    spawner.DespawnAll();
    // Three and not four: bees[1] is despawned by the action and must not be told again when
    // DespawnAll gets to it.
    EXPECT_EQ(std::ranges::count(TakeNotices(), "bee out"), 3);
    Step();
    // A bee spawned during DespawnAll survives it, even when the pool hands back the same object.
    // The frame before this lets unpooled bees be destroyed.
    EXPECT_THAT(Bees(), ElementsAre(late->GetComponent<SpawnedBee>()));
    spawner.DespawnAll();
    Step();
    EXPECT_THAT(Bees(), IsEmpty());
  }
}

TEST_F(ObjectSpawnerTest, BadSettingsAndRefusalsAreReported) {
  struct OnlyOnce : ObjectSpawner::ISpawnPoints {
    // The exchange returns the old flag, so the first request succeeds and later ones fail: of
    // three wanted bees one appears.
    bool ChooseSpawnPoint(Vector3&) override { return !std::exchange(wasAsked, true); }
    bool wasAsked = false;
  } points;
  LoadSpawner(false).SpawnObjects(3, &points);
  EXPECT_THAT(Bees(), SizeIs(1));
  EXPECT_THAT(TakeWarnings(), OneWith("Failed to choose spawn point"));

  LoadScene(R"([{"name": "Bad", "components": {"ObjectSpawner":
    {"owner": ".", "objectInstantiator": ".", "defaultSpawnPoints": ".", "isFailedSpawnError": true}}}])");
  // "." names an object that has none of the needed components, so each of the three settings is
  // reported. The spawner still exists, but its spawns return null.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Bad owner"), HasSubstr("Bad object instantiator"), HasSubstr("Bad spawn points")));
  EXPECT_FALSE(Get<ObjectSpawner>("Bad").SpawnObject(Math::ZERO));
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot spawn objects"));
}

TEST_F(ObjectSpawnerTest, PointsAreTakenInTurn) {
  LoadSpawner(false, R"("type": "POINTS", "isSequential": true, "spawnPoints": ".")");
  ObjectSpawnPoints& points = Get<ObjectSpawnPoints>("Hive");
  // With no vertices yet, the object's own position is the fallback.
  EXPECT_THAT(points.ChooseSpawnPoint(), IsNear(Vector3(0, 9, 0)));
  for (const float x : {1, 2, 3}) Get<PointList>("Hive").AddVertex({x, 0, 0}, true);
  // After the third point the turn goes back to the first.
  for (const float x : {1, 2, 3, 1}) EXPECT_THAT(points.ChooseSpawnPoint(), IsNear(Vector3(x, 0, 0)));
}

TEST_F(ObjectSpawnerTest, AreasAreDrawnBySize) {
  LoadSpawner(false, R"("type": "AREAS", "spawnAreas": [".", null, ".:PolyArea#2"])");
  for (float width = 1; const Handle<PolyArea>& area : Scene::FindAll<PolyArea>()) {
    // The triangles have areas of 1 * 1 / 2 = 0.5 and 3 * 1 / 2 = 1.5. The first should therefore
    // be drawn 0.5 / 2 = 25% of the time, about 250 in 1000.
    for (const Vector3& corner : {Math::ZERO, Math::UP, Vector3(width, 0, 0)}) area->AddVertex(corner, false);
    area->Triangulate(false);
    area->CalculateArea();
    width = 3;
  }
  std::array<int, 3> counts{};
  // at() throws on an index outside the three slots, so a failed choice cannot go unnoticed. The
  // null area keeps slot 1 but is not drawn.
  for (int i = 0; i < 1000; ++i) ++counts.at(Get<ObjectSpawnPoints>("Hive").ChooseSpawnArea());
  EXPECT_NEAR(counts[0], 250, 50);
  EXPECT_EQ(counts[1], 0);
}

TEST_F(ObjectSpawnerTest, TheFacadeSpawnsByTypeOnceItHasStarted) {
  constexpr auto SOUND = ESpawnObjectType::SOUND_EFFECT_AT_POS;
  LoadSpawner(true);
  LoadScene(R"([{"name": "Facade", "components": {"ObjectSpawnFacade": {"objectTypes":
    [["SOUND_EFFECT_AT_POS", "/Hive"], ["SOUND_EFFECT_AT_POS", null], ["NULL", null]]}}}])");
  const Handle<ObjectSpawnFacade> facade = Facades<ObjectSpawnFacade>::Instance();
  EXPECT_FALSE(facade->Spawn(SOUND, Math::ZERO));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ObjectSpawnFacade] Not initialized"));

  Step(2);
  // The numbers in the messages fit places in the list, counted from zero. The first entry for the
  // sound type stays in force, as the spawn below shows.
  EXPECT_THAT(TakeErrors(), ElementsAre("[ObjectSpawnFacade] Object type 1 is duplicate",
                                        "[ObjectSpawnFacade] Object type 2 has no spawner"));
  facade->Spawn(SOUND, 2, Math::ZERO);
  EXPECT_THAT(Bees(), SizeIs(2));
  facade->DespawnAll();
  EXPECT_THAT(Bees(), IsEmpty());

  TakeWarnings();
  Get<ObjectSpawner>("Hive").DestroyNow();
  // The rejected entry left no record for NULL, while the sound type still has a record whose
  // spawner is gone; hence two different warnings.
  facade->Spawn(ESpawnObjectType::NULL_, Math::ZERO);
  facade->DespawnAll(SOUND);
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ObjectSpawnFacade] No info for object type: NULL",
                                          "[ObjectSpawnFacade] No spawner for object type: SOUND_EFFECT_AT_POS"));
}

}  // namespace
