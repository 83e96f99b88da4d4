#include "navigation/flow/scene_loader.h"

#include "core/services/facades.h"
#include "platform/content/content_bundle.h"
#include "platform/content/scene_load.h"
#include "platform/scene/world.h"
#include "support/make_zip.h"
#include "support/run_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string SceneWith(std::string_view object) { return Format(R"({{"objects": [{{"name": "{}"}}]}})", object); }

// Keeps every callback for good, as the real service does.
struct ContentService : Trackable, ISceneBundleSource, ISceneBundleSource::IRequest {
  void DownloadSceneBundle(const std::string&, OnSuccess onSuccess, OnFailure onFailure) override {
    succeeded.Add(onSuccess);
    failed.Add(onFailure);
  }
  bool _pHasResponse() const override { return bundle != nullptr; }
  std::shared_ptr<const ContentBundle> _pAssetBundle() const override { return bundle; }
  bool _pIsFetching() const override { return isFetching; }
  void ClearDownload() override { bundle = nullptr; }

  Event<ISceneBundleSource::IRequest&> succeeded;
  Event<ISceneBundleSource::IRequest*> failed;
  std::shared_ptr<const ContentBundle> bundle;
  bool isFetching = false;
};

class SceneLoaderTest : public RunTest {
 protected:
  SceneLoaderTest() {
    loader.Owner().KeepAcrossScenes();
    for (const char* name : {"a", "b", "c"}) content.Write(Format("scenes/{}.json", name), SceneWith(name));
  }

  bool Attempt(const std::string& name) {
    loader.levelName = name;
    return loader.AttemptLoadLevel([this, name](bool success) { outcomes.push_back(Format("{} {}", name, success)); });
  }

  std::vector<std::string> Outcomes() {
    Step(10);
    return std::exchange(outcomes, {});
  }

  SceneLoader& loader = Add<SceneLoader>();
  std::vector<std::string> outcomes;
  const std::string zip = MakeZip({{"scenes/far.json", SceneWith("far")}});
};

TEST_F(SceneLoaderTest, ItKeepsTheListOfLoadedScenes) {
  loader.onLoadComplete.receivers.push_back({.receiver = SceneObject::Create("Listener", loader.Owner())});
  loader.Owner().Children()[0]->AddComponent<SceneLoader>().levelName = "a";
  ASSERT_TRUE(Attempt("a"));
  Step();
  EXPECT_FALSE(loader.isLoading());
  Step();
  EXPECT_TRUE(loader.isLoading());
  EXPECT_THAT(Outcomes(), ElementsAre("a True"));
  EXPECT_THAT(TakeMessages(), Contains("SceneLoader: Not switching to scene: a (already loaded)"));
  loader.onLoadComplete.receivers.clear();

  loader.loadAdditively = loader.forceLoadIfAlreadyLoaded = true;
  for (const char* name : {"b", "a"}) {
    Attempt(name);
    Outcomes();
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast(name));
  }
  EXPECT_TRUE(SceneLoader::IsSceneLoaded("b"));
  loader.loadAdditively = false;
  Attempt("c");
  Outcomes();
  EXPECT_FALSE(SceneLoader::IsSceneLoaded("b") || Scene::FindObject("b"));
}

TEST_F(SceneLoaderTest, FailedAndSupersededAttemptsAreToldSo) {
  Attempt("unknown");
  EXPECT_THAT(Outcomes(), ElementsAre("unknown False"));
  EXPECT_THAT(TakeErrors(), OneWith("scenes/unknown.json"));
  EXPECT_FALSE(SceneLoader::IsSceneLoaded("unknown"));

  Attempt("a");
  Attempt("b");
  EXPECT_THAT(outcomes, ElementsAre("a False"));
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_TRUE(Scene::FindObject("b"));
  EXPECT_THAT(Outcomes(), ElementsAre("a False", "b True"));
}

TEST_F(SceneLoaderTest, BundlesComeFromFiles) {
  loader.assetbundle = true;
  EXPECT_FALSE(Attempt("far"));
  data.Write("Android/far.assetbundle", "not a zip");
  EXPECT_TRUE(Attempt("far"));
  EXPECT_THAT(Outcomes(), ElementsAre("far False"));

  content.Write("Android/far.assetbundle", zip);
  Attempt("far");
  EXPECT_THAT(Outcomes(), ElementsAre("far True"));
  EXPECT_TRUE(Scene::FindObject("far"));
  EXPECT_FALSE(SceneLoad::Exists("far"));
}

TEST_F(SceneLoaderTest, ANewerBundleOfALevelIsReadAfresh) {
  const auto bundleWith = [](std::string_view child) {
    return MakeZip({{"scenes/far.json", R"({"objects": [{"name": "Kit", "template": "kit"}]})"},
                    {"templates/kit.json", Format(R"({{"children": [{{"name": "{}"}}]}})", child)}});
  };
  loader.assetbundle = loader.forceLoadIfAlreadyLoaded = true;
  const size_t objectsBefore = World::Current().ObjectCount();
  for (const std::string_view child : {"Old", "New", "Old"}) {
    data.Write("Android/far.assetbundle", bundleWith(child));
    Attempt("far");
    EXPECT_THAT(Outcomes(), ElementsAre("far True"));
    const Handle<SceneObject> kit = Scene::FindObject("Kit");
    ASSERT_TRUE(kit);
    ASSERT_THAT(kit->Children(), testing::SizeIs(1));
    EXPECT_EQ(kit->Children()[0]->Name(), child);
  }
  // The scene's copies are its own: no template of an earlier bundle stays behind.
  EXPECT_EQ(World::Current().ObjectCount(), objectsBefore + 2);
}

TEST_F(SceneLoaderTest, ADownloadFailsOnlyWhenItsFallbacksHave) {
  ContentService service;
  Facades<ISceneBundleSource>::Register(service);
  loader.assetbundle = loader.loadAdditively = true;
  Attempt("far");
  service.bundle = ContentBundle::FromBytes(zip);
  service.isFetching = true;
  service.failed.Raise(&service);
  EXPECT_THAT(Outcomes(), IsEmpty());
  EXPECT_TRUE(service.bundle);
  service.isFetching = false;
  service.failed.Raise(&service);
  EXPECT_THAT(Outcomes(), ElementsAre("far False"));

  // The first attempt's callbacks run again too, and must not take the bundle.
  Attempt("far");
  service.bundle = ContentBundle::FromBytes(zip);
  service.succeeded.Raise(service);
  EXPECT_FALSE(service.bundle);
  EXPECT_THAT(Outcomes(), ElementsAre("far True"));
  EXPECT_THAT(Scene::Roots(), testing::SizeIs(2));

  loader.DestroyNow();
  Step();
  service.failed.Raise(nullptr);
}

}  // namespace
