/*
 * Exercises the ways in which shared services are found: component singletons, job singletons,
 * data asset singletons, facade slots and the registries of exposed objects and resources. The
 * small types below count their initialisations or carry a value, which shows which instance won
 * and how often it was set up. Many tests ask for an instance both before and after a step,
 * because creation, duplicate removal and table building depend on that moment. Warnings and
 * errors are taken from the log and compared as part of the behaviour.
 */
#include "core/services/exposed_objects.h"
#include "core/services/exposed_resources.h"
#include "core/services/facades.h"
#include "core/services/velto_mono_init_singleton.h"
#include "core/services/velto_scriptable_singleton.h"
#include "platform/content/scene_load.h"
#include "platform/content/text_resource.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Service : VeltoMonoSingleton<Service> {
  void Initialise() override { ++initialisations; }
  int initialisations = 0;

  VELTO_REFLECT(Service, VeltoMonoSingleton)
};

// Asks for the service while being created itself, possibly before the service's own object has
// woken, and notes how far its initialisation had come.
struct EarlyBird : Component {
  void OnCreated() override { initialisationsSeen = Service::_pInstance()->initialisations; }
  int initialisationsSeen = 0;

  VELTO_REFLECT(EarlyBird, Component)
};

// Its job is finished as soon as it is started, so the only thing left to test is whether it has
// been started yet.
struct JobService : VeltoMonoInitSingleton<JobService> {
  void startInitialising() override { _currentState = InitialisationState::FINISHED; }

  VELTO_REFLECT(JobService, VeltoMonoInitSingleton)
};

struct Rules : VeltoScriptableSingleton<Rules> {
  void Initialise() override { ++initialisations; }
  int lives = 0;
  int initialisations = 0;

  VELTO_REFLECT(Rules, VeltoScriptableSingleton, lives)
};

struct Prices : VeltoScriptableSingleton<Prices> {
  VELTO_REFLECT(Prices, VeltoScriptableSingleton)
};

class ServicesTest : public RunTest {
 protected:
  ServicesTest() { Types::Register<Service, EarlyBird, JobService, Rules, Prices>(); }

  void ChangeScene() {
    content.Write("scenes/empty.json", R"({"objects": []})");
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(SceneLoad::Now("empty", LoadMode::SINGLE));
  }
};

TEST_F(ServicesTest, ASingletonIsMadeOnFirstUseAndOutlastsScenesAndDuplicates) {
  // Asking whether it exists must not create it, so this has to come before the first use of the
  // instance.
  EXPECT_FALSE(Service::_pExists());
  const Handle<Service> service = Service::_pInstance();
  EXPECT_EQ(service->Name(), "Service");
  // The duplicate is removed by the end of the step, without the first instance being replaced or
  // initialised again.
  const Handle<Service> duplicate = Add<Service>();
  Step();
  ChangeScene();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Service::_pInstance(), service);
  EXPECT_EQ(service->initialisations, 1);
}

TEST_F(ServicesTest, ASingletonAskedForBeforeItWakesIsInitialisedOnce) {
  // Bird comes first in the scene and triggers the initialisation of Late's service. When Late
  // wakes in its turn the count must stay at 1.
  LoadScene(R"([{"name": "Bird", "components": {"EarlyBird": {}}}, {"name": "Late", "components": {"Service": {}}}])");
  Step();
  EXPECT_EQ(Get<EarlyBird>("Bird").initialisationsSeen, 1);
  EXPECT_EQ(Get<Service>("Late").initialisations, 1);
}

TEST_F(ServicesTest, ADestroyedSingletonHasASuccessorOnlyIfItAllowedOne) {
  // The permission is set on this instance alone. Its successor starts without it, so the second
  // destruction is final: no new instance is made and even an added one is removed, until a
  // restart clears the state.
  Service::_pInstance()->_allowBeingDestroyed = true;
  Service::_pInstance()->Owner().DestroyNow();
  ASSERT_TRUE(Service::_pInstance());
  Service::_pInstance()->Owner().DestroyNow();
  const Handle<Service> newcomer = Add<Service>();
  Step();
  EXPECT_FALSE(newcomer || Service::_pInstance());
  Restart();
  EXPECT_TRUE(Service::_pInstance());
}

TEST_F(ServicesTest, AJobSingletonComplainsUntilItsJobHasRunAndKeepsOnlyItsOwnObject) {
  LoadScene(R"([{"name": "Root", "children": [{"name": "First", "components": {"JobService": {}}},
                                              {"name": "Second", "components": {"JobService": {}}}]}])");
  // Asked for before any step, the instance is still returned, but with an error because its job
  // has not run.
  EXPECT_EQ(JobService::_pInstance()->Name(), "First");
  EXPECT_THAT(TakeErrors(), ElementsAre("JobService was not initialised before it's instance was accessed!"));
  Step();
  ChangeScene();
  EXPECT_EQ(JobService::_pInstance()->Name(), "First");
  // First outlives the scene change without its parent, and the losing duplicate's object is gone
  // as well.
  EXPECT_FALSE(Scene::FindObject("Root") || Scene::FindObject("Second"));
}

TEST_F(ServicesTest, AssetSingletonsComeFromTheListEvenAfterADuplicateOfItHasGone) {
  // The null entry is skipped and the first Rules wins, which gives 3 lives and not 9.
  LoadScene(R"([{"name": "Assets", "components": {"VeltoDataAssetReference": {"dataAssets":
    [null, {"type": "Rules", "lives": 3}, {"type": "Rules", "lives": 9}]}}}])");
  // A type absent from the list still gets an instance, with a warning.
  EXPECT_TRUE(Prices::_pInstance());
  EXPECT_THAT(TakeWarnings(), OneWith("instance of type [Prices] couldn't be found"));
  // This second reference has an empty list. Rules is first asked for after it has come and gone,
  // so its passing must not take the original list with it.
  Add<VeltoDataAssetReference>();
  Step();
  EXPECT_EQ(Rules::_pInstance()->lives, 3);
  EXPECT_EQ(Rules::_pInstance()->initialisations, 1);
}

TEST_F(ServicesTest, AFacadeSlotWarnsWhenOverwrittenEvenIfItsServiceHasGone) {
  Rules lasting;
  // The temporary object dies at the end of this statement. The slot then offers nothing but still
  // counts as taken, which is why the next registration warns.
  Facades<Rules>::Register(std::make_unique<Rules>().get());
  EXPECT_FALSE(Facades<Rules>::Instance());
  Facades<Rules>::Register(lasting);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Overwritten pre-existing singleton reference for Rules"));
  // Registering null empties the slot, so filling it again is not an overwrite.
  Facades<Rules>::Register(nullptr);
  Facades<Rules>::Register(lasting);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_EQ(Facades<Rules>::Instance().Get(), &lasting);
}

TEST_F(ServicesTest, OnlyTheFirstEnabledRegistryIsOffered) {
  ExposedObjects& first = Add<ExposedObjects>();
  ExposedObjects& second = Add<ExposedObjects>();
  // Being enabled again does not let the second push out the first.
  second.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(ExposedObjects::_pInstance().Get(), &first);
  // Disabling the current one empties the slot. The second is not promoted although it is enabled;
  // it has to be assigned by hand.
  first.SetEnabled(false);
  EXPECT_FALSE(ExposedObjects::_pInstance());
  ExposedObjects::_pInstance(second);
  EXPECT_EQ(ExposedObjects::_pInstance().Get(), &second);
  ExposedObjects::_pInstance(nullptr);
  EXPECT_FALSE(ExposedObjects::_pInstance());
}

TEST_F(ServicesTest, ExposedObjectsIgnoreCaseAndAGroupWinsOnceTheTableIsBuilt) {
  LoadScene(R"([{"name": "A", "children": [{"name": "B"}], "components": {"ExposedObjects": {
    "singleObjects": [{"name": "Tür", "target": "."}], "objectGroups": [{"name": "TÜR", "targets": [".", "B"]}]}}}])");
  const ExposedObjects& objects = *ExposedObjects::_pInstance();
  // Before the step the single object answers, with one target. Afterwards the group of the same
  // name does, with two, so Item(1) exists and is B. The match has to ignore the case of ü too,
  // not just of ASCII letters.
  EXPECT_EQ(objects.FindObjects("tür")->_pCount(), 1);
  Step();
  EXPECT_EQ(objects.FindObjects("tür")->Item(1)->Name(), "B");
  // Both calls find nothing, but together they log just one error.
  EXPECT_FALSE(objects.FindObjects("") || objects.FindObjects(std::nullopt));
  EXPECT_THAT(TakeErrors(), ElementsAre("[ExposedObjects] null name"));
}

TEST_F(ServicesTest, ExposedResourcesNestThroughCopiesOfTheirTemplates) {
  content.Write("texts/greeting.txt", "Hello");
  content.Write("templates/hat.json", R"({"name": "hat"})");
  // The three entries differ in kind: a template to copy, a bare name without a target, and an
  // asset.
  content.Write("templates/hero.json", R"({"name": "hero", "components": {"ExposedResources": {"resources": [
    {"name": "Hat", "target": "@hat"}, {"name": "Cape", "targetName": "cape_red"},
    {"name": "Line", "asset": "texts/greeting"}]}}})");
  LoadScene(
      R"([{"name": "All", "components": {"ExposedResources": {"resources": [{"name": "Hero", "target": "@hero"}]}}}])");
  ExposedResources& resources = Get<ExposedResources>("All");
  Step(2);

  // The part before the dot picks the hero copy, whose own ExposedResources then resolves the
  // rest.
  EXPECT_EQ(resources.FindResource<SceneObject>("Hero.Hat")->Name(), "hat");
  EXPECT_EQ(resources.FindResource<TextResource>("Hero.Line")->Contents(), "Hello");
  // A resource of another type counts as not found, and so does a name in the wrong case, unlike
  // with exposed objects.
  EXPECT_FALSE(resources.FindResource<TextResource>("Hero.Hat") || resources.FindResource<SceneObject>("hero"));
  EXPECT_EQ(resources.FindResourceName("Hero.Cape"), "cape_red");
  // The hat has no resources of its own, so looking further inside it gives an empty name without
  // a warning. Boots is missing from a registry that does exist, and that does warn.
  EXPECT_EQ(resources.FindResourceName("Hero.Hat.Feather"), "");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_EQ(resources.FindResourceName("Hero.Boots"), "");
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ExposedResources] Failed to find resource 'Boots' in 'hero(Clone)'"));

  resources.Deinitialize(true);
  Step();
  EXPECT_THAT(resources.Owner().Children(), IsEmpty());
  // Without copies the entries refer to the templates themselves. Deinitialising with destruction
  // must then refuse with a warning, and the lookup below shows that the template is still usable.
  resources.Initialize(false);
  resources.Deinitialize(true);
  EXPECT_THAT(TakeWarnings(), OneWith("Unexpected result")) << "the template itself must not be destroyed";
  EXPECT_EQ(resources.FindResourceName("Hero.Hat"), "hat");
}

}  // namespace
