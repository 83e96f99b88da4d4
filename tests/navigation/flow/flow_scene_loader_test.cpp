#include "navigation/flow/flow_scene_loader.h"

#include "navigation/flow/scene_loader.h"
#include "navigation/navigation_fixture.h"
#include "platform/text/text.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class SlowJob : public InitialisationObject {
 public:
  void startInitialising() override { _currentState = InitialisationState::INITIALISING; }
  void Finish() { _currentState = InitialisationState::FINISHED; }
};

class FlowSceneLoaderTest : public NavigationFixture {
 protected:
  // From a location whose screen exits at once, the link "go" leads to Game.
  void StartWith(std::string_view gameScene, std::string_view linkMembers = R"("n": 1)") {
    Start(Format(R"({{"StartLocation": "Menu", "Menu": {{"screen": "PageProbe"}},
      "Loading": {{"screen": "LoadingProbeScreen"}}, "Waiting": {{}}, "Game": {{"screen": "HudProbe", "scene": {}}},
      "Global": {{"links": [{{"link": "go", "location": "Game", {}}}, {{"link": "menu", "location": "Menu"}},
                            {{"link": "pop", "location": "*"}}]}}}})",
                 gameScene, linkMembers));
  }

  // Follows the link, and gives the scenes that began to load.
  std::string LoadsAfter(const std::string& link) {
    TakeMessages();
    Flow().FollowLink(link);
    Settle();
    std::vector<std::string> scenes;
    for (const std::string& message : TakeMessages()) {
      if (Text::Contains(message, "Loading scene ")) scenes.push_back(Text::Split(message, ' ').back());
    }
    return Text::Join(scenes, " ");
  }
};

TEST_F(FlowSceneLoaderTest, ScenesLoadInOrderAndOnlyWhenNeeded) {
  const struct {
    const char *scene, *link, *first, *second;
  } cases[] = {{R"("castle")", R"("n": 1)", "castle", ""},
               {R"({"name": "castle", "forceLoad": true})", R"("n": 1)", "castle", "castle"},
               {R"(["castle", "", {"sceneName": "garden", "additive": true}])", R"("n": 1)", "castle garden", ""},
               {R"({"scenes": ["castle"], "clearSceneOnEnter": true})", R"("n": 1)", "empty castle", "empty castle"},
               {R"({"name": "castle", "clearSceneOnExit": true})", R"("n": 1)", "castle", "empty castle"},
               {R"("castle")", R"("scene": {"name": "garden", "additive": true})", "castle garden", ""},
               {R"("castle")", R"("scene": {"ignore": true})", "", ""}};
  for (const auto& [scene, link, first, second] : cases) {
    SCOPED_TRACE(Format("{} {}", scene, link));
    Restart();
    StartWith(scene, link);
    EXPECT_EQ(LoadsAfter("go"), first);
    EXPECT_EQ(LoadsAfter("go"), second);
    EXPECT_EQ(History(), "Menu Game Game");
    EXPECT_EQ(Active(), "Hud");
    EXPECT_EQ(Loading().progress > 0, *first != '\0');
  }
}

TEST_F(FlowSceneLoaderTest, TheLinksFlowBlockRunsOnce) {
  StartWith(R"("castle")", R"("flow": {"bookmark": true}, "scene": {"loadingLocation": "Waiting"})");
  Flow().FollowLink("go");
  EXPECT_EQ(Flow().CurrentLocation(), "Waiting");
  Settle();
  Flow().FollowLink("pop");
  EXPECT_EQ(History(), "Menu Game Menu");
}

TEST_F(FlowSceneLoaderTest, TheLinkAfterLoadingIsFollowedWhetherOrNotAnythingLoads) {
  StartWith(R"({"name": "castle", "onLoadedLink": "menu"})");
  LoadsAfter("go");
  EXPECT_EQ(History(), "Menu Game Menu");
  Flow().FollowLink("go");
  EXPECT_EQ(History(), "Menu Game Menu Menu");
}

TEST_F(FlowSceneLoaderTest, TheTargetIsReachedWhateverIsMissing) {
  StartWith(R"({"scenes": ["unknown", "castle"], "loadingLocation": "Nowhere"})");
  EXPECT_EQ(LoadsAfter("go"), "unknown castle");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("[Nowhere]"), testing::HasSubstr("unknown.json")));
  EXPECT_THAT(TakeWarnings(), OneWith("[FlowSceneLoader] Failed loading scene 'unknown'"));
  EXPECT_EQ(History(), "Menu Game");
}

TEST_F(FlowSceneLoaderTest, TheTargetWaitsForTheStartUpQueue) {
  for (const std::string scene : {"castle", ""}) {
    SCOPED_TRACE(scene);
    Restart();
    StartWith('"' + scene + '"');
    SlowJob& job = Add<SlowJob>();
    job.Owner().KeepAcrossScenes();
    Step(2);
    EXPECT_EQ(LoadsAfter("go"), scene);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_EQ(Loading()._pLoadingStage(), scene.empty() ? 0 : 1);
    job.Finish();
    Settle();
    EXPECT_EQ(History(), "Menu Game");
  }
}

TEST_F(FlowSceneLoaderTest, BlockersAreCountedAndHoldTheLoadBack) {
  StartWith(R"("castle")");
  FlowSceneLoader& loader = *FlowSceneLoader::_pInstance();
  std::optional<int> handle, stale = 99;
  EXPECT_FALSE(loader.RequestSceneLoadBlocker(handle, ""));
  EXPECT_FALSE(loader.ReleaseSceneLoadBlocker(stale));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));

  loader.RequestSceneLoadBlocker(handle, "Movie");
  loader.RequestSceneLoadBlocker(handle, "");
  Flow().FollowLink("go");
  loader.ReleaseSceneLoadBlocker(handle);
  Settle();
  EXPECT_THAT(TakeMessages(), Contains(Format("Scene load blocked by:\n{{{},Movie(1)}}\n", *handle)));
  EXPECT_FALSE(SceneLoader::IsSceneLoaded("castle"));

  loader.ReleaseSceneLoadBlocker(handle);
  Settle();
  EXPECT_EQ(History(), "Menu Game");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_FALSE(loader.ReleaseSceneLoadBlocker(handle));
}

}  // namespace
