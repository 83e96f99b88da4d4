/*
 * Builds small scenes from JSON, advances them with Step() and compares what was logged and which
 * objects are left. The fakes at the top take the place of jobs, loaders, quality sources and
 * initialisation targets, so that a test decides when a job ends or a load completes. Messages,
 * warnings and errors are collected by the Take calls, which empty their log: a comparison covers
 * what was logged since the one before. The last tests hand key and value text to the build
 * information and read it back through its getters.
 */
#include "core/services/core_hooks.h"
#include "core/startup/boot_params.h"
#include "core/startup/initial_scene_loader.h"
#include "core/startup/initialisation_facade.h"
#include "core/startup/managed_init_util.h"
#include "core/startup/quarn_build_info.h"
#include "core/startup/scene_loader_interface.h"
#include "core/startup/session_manager.h"
#include "platform/reflect/type_of.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VeltoEngine::EManagedInitType;

// Logs its name only in the update in which it finishes, so the order of the messages is the order
// in which the jobs ended.
struct TimedJob : InitialisationObject {
  void startInitialising() override { _currentState = InitialisationState::INITIALISING; }
  InitialisationState updateInitialisation() override {
    // The count drops before it is tested: passes = 1 finishes in the first update, passes = 3 in
    // the third. Until then the job reports the state that startInitialising() set.
    if (--passes > 0) return _currentState;
    Log::Message(Name());
    return InitialisationState::FINISHED;
  }

  int passes = 1;

  VELTO_REFLECT(TimedJob, InitialisationObject, passes)
};

// Keeps the completion callback instead of calling it, so a load stays pending until the test
// calls finish. A filled finish also shows that this loader was asked at all.
struct HeldLoader : Component, ISceneLoader {
  bool AttemptLoadLevel(std::function<void(bool)> onComplete) override {
    finish = std::move(onComplete);
    // The result says whether a load is now under way. With isLoadedAlready it is false, and the
    // caller must not wait for the callback.
    return !isLoadedAlready;
  }

  bool isLoadedAlready = false;
  std::function<void(bool)> finish;

  VELTO_REFLECT(HeldLoader, Component, isLoadedAlready)
};

struct FixedTier : Trackable, IFidelitySource {
  Fidelity fidelity() const override { return tier; }
  Fidelity tier = Fidelity::Normal;
};

struct ManagedTarget : Component, VeltoEngine::IManagedInitTarget {
  void Initialize(EManagedInitType) override { ++calls; }
  // A broken target goes on reporting false however often Initialize() ran, which is the state the
  // check in FindAndInitialize() has to notice.
  bool _pIsInitialized() const override { return calls > 0 && !isBroken; }

  int calls = 0;
  bool isBroken = false;

  VELTO_REFLECT(ManagedTarget, Component, isBroken)
};

class StartupTest : public RunTest {
 protected:
  // The scenes below name these types as text, so they have to be registered before the first
  // LoadScene().
  StartupTest() { Types::Register<TimedJob, HeldLoader, ManagedTarget>(); }

  static bool HasFinished() { return InitialisationFacade::Instance()->_pHasFinished(); }
};

TEST_F(StartupTest, RunsJobsInDependencyOrderIncludingTheFacadesInactiveChildren) {
  // Last waits for a job needing three updates, for a null entry, which must not block it, and for
  // an inactive child of the facade. Asleep carries two jobs, yet its name is expected only once.
  LoadScene(R"([
    {"name": "Last", "components": {"TimedJob": {"initDepends": ["/Slow", null, "/Facade/Asleep"]}}},
    {"name": "Slow", "components": {"TimedJob": {"passes": 3}}},
    {"name": "Facade", "components": {"InitialisationFacade": {}},
     "children": [{"name": "Asleep", "active": false, "components": {"TimedJob": {}, "TimedJob#2": {}}}]}])");
  Event<>& onFinished = InitialisationFacade::Instance()->_pOnFinished();
  onFinished.Add([&] {
    Log::Message("done");
    // Adding a handler while the event is being raised must neither disturb the running call nor
    // join it, so "too late" is missing from both lists of messages below.
    onFinished.Add([] { Log::Message("too late"); });
  });
  Step(4);
  EXPECT_THAT(TakeMessages(), ElementsAre("Asleep", "Slow", "Last", "done"));
  // Once the jobs are done, a further frame must cost no heap allocation.
  EXPECT_EQ(CountAllocations([&] { Step(); }), 0u);

  // A job added after the end takes the facade back to unfinished. With two passes it is still
  // busy after one step and logs in the second; "done" is not logged again.
  Add<TimedJob>("Latecomer").passes = 2;
  Step();
  EXPECT_FALSE(HasFinished());
  Step();
  EXPECT_THAT(TakeMessages(), ElementsAre("Latecomer"));
}

TEST_F(StartupTest, ADestroyedJobFreesItsDependants) {
  // Endless would need 1000 updates, so Waiting can log within two steps only if the destroyed job
  // stops counting as a dependency. HasFinished() likewise shows that it no longer holds up the
  // facade.
  LoadScene(R"([
    {"name": "Endless", "components": {"TimedJob": {"passes": 1000}}},
    {"name": "Waiting", "components": {"TimedJob": {"initDepends": ["/Endless"]}}},
    {"name": "Destroyer", "components": {"InitialiseDestroy": {"objectToDestroy": "/Endless"}, "WebGLBootParams": {}}}])");
  // The scene has no facade of its own; asking for the instance is enough to get one.
  EXPECT_EQ(InitialisationFacade::Instance()->Name(), "InitialisationFacade");
  Step(2);
  EXPECT_THAT(TakeMessages(), ElementsAre("Waiting"));
  EXPECT_TRUE(HasFinished());
}

TEST_F(StartupTest, OneOfTwoSessionManagersSurvivesAndSavesAtQuit) {
  const Handle<SessionManager> first = Add<SessionManager>(), second = Add<SessionManager>();
  // Answers the save request at once. The completion message expected after Quit() depends on this
  // call.
  CoreHooks::Current().onSaveBeforeQuit.Add([](const auto& onSaved) { onSaved(); });
  Step(2);
  EXPECT_TRUE(first && !second);
  EXPECT_EQ(SessionManager::Instance(), first);
  EXPECT_TRUE(HasFinished());
  // Drops what start-up logged, so that the comparison below sees the messages of quitting alone.
  TakeMessages();
  Quit();
  EXPECT_THAT(TakeMessages(), ElementsAre("User Quit: Saving Locally!", "Force Save All Complete!"));
}

TEST_F(StartupTest, ASceneLoadJobEndsWithItsLoadOrWithoutOne) {
  // Three ways to end: None has no loader at all, Loaded is told false by AttemptLoadLevel(), and
  // Failing is told true and so stays open until its callback comes.
  LoadScene(R"([
    {"name": "None", "components": {"SceneLoadInitialiser": {}, "FidelitySceneLoadInitialiser": {}}},
    {"name": "Loaded", "components": {"SceneLoadInitialiser": {"loader": "."}, "HeldLoader": {"isLoadedAlready": true}}},
    {"name": "Failing", "components": {"SceneLoadInitialiser": {"loader": "."}, "HeldLoader": {}}}])");
  Step(3);
  EXPECT_FALSE(HasFinished());
  // A failed load ends the job as well; otherwise one missing scene would keep start-up from
  // finishing.
  Get<HeldLoader>("Failing").finish(false);
  Step();
  EXPECT_TRUE(HasFinished());
}

TEST_F(StartupTest, LoadsTheSceneVariantOfTheQualityTier) {
  const auto chosenLoader = [&](Handle<IFidelitySource> source) {
    Restart();
    CoreHooks::Current().fidelitySource = source;
    LoadScene(R"([
      {"name": "Job", "components": {"FidelitySceneLoadInitialiser":
        {"lowFidelityLoader": "/low", "mediumFidelityLoader": "/medium", "highFidelityLoader": "/high"}}},
      {"name": "low", "components": {"HeldLoader": {}}},
      {"name": "medium", "components": {"HeldLoader": {}}},
      {"name": "high", "components": {"HeldLoader": {}}}])");
    Step();
    std::string asked;
    // The names of all the loaders asked are joined, so asking two of them would give a text such
    // as "lowmedium" and fail the comparison.
    for (const auto& loader : Scene::FindAll<HeldLoader>()) asked += loader->finish ? loader->Name() : "";
    return asked;
  };

  FixedTier source;
  for (const auto& [tier, name] :
       {std::pair{Fidelity::Low, "low"}, {Fidelity::Normal, "medium"}, {Fidelity::High, "high"}}) {
    source.tier = tier;
    EXPECT_EQ(chosenLoader(source), name);
  }
  // Without a source the job still loads the medium scene, but reports one error.
  EXPECT_EQ(chosenLoader(nullptr), "medium");
  EXPECT_THAT(TakeErrors(), OneWith("FidelityFacade"));
}

TEST_F(StartupTest, ASignalJobAppliesTheRenderSettingsAndLaunches) {
  // One step must carry the whole chain: the job signals Launcher, which applies its settings and
  // signals Curtain, which destroys itself.
  LoadScene(R"([
    {"name": "Job", "components": {"SignalsInitialiser": {"signals": {"receivers": [{"receiver": "/Launcher"}]}}}},
    {"name": "Launcher", "components": {"InitialSceneLoader": {
      "anisotropicFiltering": "ForceEnable", "antiAliasing": 2, "vSyncCount": 2, "maxQueuedFrames": 3,
      "signals": {"receivers": [{"receiver": "/Curtain"}]}}}},
    {"name": "Curtain", "components": {"ObjectDestroy": {"objects": ["Curtain"]}}}])");
  Step();
  EXPECT_EQ(QualitySettings::Anisotropy(), AnisotropicFiltering::ForceEnable);
  EXPECT_EQ(QualitySettings::SampleCount(), 2);
  EXPECT_EQ(QualitySettings::VSyncCount(), 2);
  EXPECT_EQ(QualitySettings::MaxQueuedFrames(), 3);
  EXPECT_THAT(TakeWarnings(), ElementsAre("!!! --- FIDELITY SET TO HIGH --- !!!"));
  EXPECT_FALSE(Scene::FindObject("Curtain"));
}

TEST_F(StartupTest, ActivatesAHierarchyOneObjectAFrameDepthFirst) {
  LoadScene(R"([{"name": "Root", "components": {"ObjectInitialiser": {"toEnable": "A"}}, "children": [
    {"name": "A", "active": false, "children": [
      {"name": "B", "active": false, "children": [{"name": "Gone"}, {"name": "D", "active": false}]},
      {"name": "C", "active": false}]}]}])");
  const auto activeAfterAFrame = [&] {
    Step();
    std::string names;
    // A name is added only when the scene lookup finds the object, and it does not find inactive
    // ones; the text therefore lists what is active by now.
    for (const char* name : {"A", "B", "C", "D"}) names += Scene::FindObject(name) ? name : "";
    return names;
  };
  EXPECT_EQ(activeAfterAFrame(), "A");
  // Gone is destroyed before its turn, but its turn still takes a frame. After "A" come B, the
  // empty turn of Gone, D and then C, hence "AB" twice; the last frame has nothing left to
  // activate.
  Scene::FindObject("A")->Find("B/Gone")->DestroyNow();
  for (const char* expected : {"AB", "AB", "ABD", "ABCD", "ABCD"}) EXPECT_EQ(activeAfterAFrame(), expected);
}

TEST_F(StartupTest, ManagedTargetsGetOneFullInitialisationAndAnyNumberOfResets) {
  using VeltoEngine::ManagedInitUtil::FindAndInitialize;
  LoadScene(R"([{"name": "Root", "components": {"ManagedTarget": {}},
    "children": [{"name": "Broken", "active": false, "components": {"ManagedTarget": {"isBroken": true}}}]}])");
  ManagedTarget& target = Get<ManagedTarget>("Root");
  // With the last argument false the inactive child is left out, so its broken target raises no
  // error.
  FindAndInitialize(EManagedInitType::FULL, target.Owner(), true, false);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Now the child is reached and reported. The root target is already initialised and is not
  // called a second time, so its count stays at 1.
  FindAndInitialize(EManagedInitType::FULL, target.Owner(), true, true);
  EXPECT_THAT(TakeErrors(), OneWith("Target 'Broken (ManagedTarget)' was not initialized!"));
  EXPECT_EQ(target.calls, 1);
  FindAndInitialize(EManagedInitType::RESET, target.Owner(), true, true);
  // The filter refuses the target, so of the two resets only the first raises the count, from 1 to
  // 2.
  FindAndInitialize(EManagedInitType::RESET, target.Owner(), false, false, [](auto&) { return false; });
  EXPECT_EQ(target.calls, 2);
}

TEST_F(StartupTest, ARelativeBootAddressIsAPackagedFile) {
  EXPECT_EQ(BootParams::ValidateURL("https%3A//example.com/a"), "https://example.com/a");
  // The path is decoded before it is joined to the content folder; / binds tighter than +, so the
  // prefix goes in front of the joined path.
  EXPECT_EQ(BootParams::ValidateURL("my%20file.txt"), "file:///" + content / "my file.txt");
}

using BuildInfoTest = RunTest;

TEST_F(BuildInfoTest, ReadsTheResourceOnFirstUse) {
  using namespace QuarnBuildInfo;
  // The first TITLE wins and loses its carriage return, an empty VERSION counts as absent, the
  // blank before = keeps "PROJECT " from matching PROJECT, and CERTIFICATE is split at its first =
  // only.
  const std::string text =
      "TITLE=A\r\nTITLE=B\nVERSION=\nPROJECT = X\n\nno value\nCERTIFICATE=ab=cd\r\nSPLIT_APK= TRUE\nEXPORT_FORMAT=AAB\n"
      "DEFINES=NO_SKU_X  SKU_FREE\nLANGS=EN|FR|";
  content.Write("texts/BuildInfo.txt", text);
  // Nothing has been read yet; the title getter on the next line triggers the loading.
  EXPECT_FALSE(GetData());
  EXPECT_EQ(_pTitle(), "A");
  EXPECT_EQ(GetData(), text);
  EXPECT_EQ(_pVersion(), "0");
  EXPECT_EQ(_pProject(), "ZIMFAL");
  EXPECT_EQ(_pCertificate(), "ab=cd");
  EXPECT_TRUE(_pSplitApk() && _pWantAab() && !_pWantBitcode());
  // The prefix must start the word: NO_SKU_X is passed over and SKU_FREE yields FREE. For the same
  // reason "FREE" finds nothing.
  EXPECT_EQ(GetDefine("SKU_", "none"), "FREE");
  EXPECT_EQ(GetDefine("FREE", "none"), "none");
  // The closing bar leaves an empty last entry, which is kept.
  EXPECT_THAT(GetLanguages("DE"), ElementsAre("EN", "FR", ""));

  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end. It replaces the earlier data, so the getters return to their defaults, and "yes" does not
  // count as true.
  Initialize(std::string("\0\xFF=\r=\nSPLIT_APK=yes", 19));
  EXPECT_EQ(_pTitle(), "Project Title");
  EXPECT_FALSE(_pSplitApk());
  EXPECT_THAT(GetLanguages("DE"), ElementsAre("DE"));
}

TEST_F(BuildInfoTest, TheSizeFallsBackToTheDisplaysAndThenHolds) {
  QuarnBuildInfo::Initialize("WIDTH=1024\nHEIGHT=abc");
  EXPECT_EQ(QuarnBuildInfo::_pWidth(), 1024);
  // "abc" is no number, so the height comes from the display. Once read it is kept, and the second
  // Initialize() with HEIGHT=2 does not change it.
  EXPECT_EQ(QuarnBuildInfo::_pHeight(), options.height);
  QuarnBuildInfo::Initialize("WIDTH=1\nHEIGHT=2");
  EXPECT_EQ(QuarnBuildInfo::_pHeight(), options.height);
}

}  // namespace
