/*
 * Builds a small version of the game for the tests and steers it from the splash screen into play.
 * The constructor fills a content folder, and LoadStory() writes a startup scene and a castle
 * scene there from JSON text, then loads the first. StartStory() goes on from there into a settled
 * view of the wanted phase. The remaining helpers find objects, tap them, reshape the window and
 * hand over the recorded sounds. Whatever a test sets for the save, the camera's fields or its
 * phases must be set before LoadStory(), which reads them.
 */
#include "story_test.h"

#include <cmath>
#include <filesystem>
#include <random>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/base/error.h"
#include "platform/content/scene_load.h"
#include "platform/gui/gui.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/storage/folders.h"
#include "platform/text/text.h"
#include "platform/ui/widget.h"
#include "presentation/sound/sound_facade.h"
#include "story/phases/phase_base.h"
#include "story/princess/princess.h"
#include "story/tutorials/pointer_tutorial.h"
#include "support/sound.h"

namespace {

// Only the twinkle really plays, because its manager listens for the end of a clip.
class SoundRecorder : public SoundFacade {
 public:
  // Notes the group and does not call the base class, so no music plays.
  void PlayMusic(std::string_view group, float, bool) override { sounds.emplace_back(group); }

  // Kept apart, so that a test of the story's sounds is not disturbed by a finger's sparkle.
  std::vector<std::string> sounds, twinkles;

 protected:
  Handle<AudioSource> HandleOneShotCreation(SoundRequest request) override {
    return Record(request) ? SoundFacade::HandleOneShotCreation(request) : nullptr;
  }
  Handle<AudioSource> HandleLoopingCreation(SoundRequest request) override {
    return Record(request) ? SoundFacade::HandleLoopingCreation(request) : nullptr;
  }

 private:
  // Returns whether the sound should really be created. "TwinkleIntro" goes into twinkles and
  // plays, while "Magic Sparkle" goes into sounds and its caller gets a null handle.
  bool Record(const SoundRequest& request) {
    const bool isTwinkle = request.soundGroupID.starts_with("Twinkle");
    (isTwinkle ? twinkles : sounds).emplace_back(request.soundGroupID);
    return isTwinkle;
  }

  // Together with Types::Register() below, this lets the startup scene name the recorder as a
  // component.
  VELTO_REFLECT(SoundRecorder, SoundFacade)
};

// Fills the place of a phase that a test does not describe itself, since PhaseManager is given
// five.
struct PlainPhase : PhaseBase {
  Phase _pPhase() const override { return phase; }

  // Set from the scene's JSON, as in {"phase": "PHASE_3"}.
  Phase phase = Phase::ANY;

  VELTO_REFLECT(PlainPhase, PhaseBase, phase)
};

// Not valid JSON until LoadStory() has replaced the word SAVE, either with a template entry that
// brings its own comma or with nothing. The clips named here are the tones that the constructor
// writes.
constexpr char STARTUP[] = R"({"objects": [
  {"name": "UI", "template": "ui/root"},
  {"name": "Startup", "components": {"InitialisationFacade": {}}, "children": [
    {"name": "Save" SAVE},
    {"name": "Sound", "components": {"SoundRecorder": {
      "mixerMusicMaster": {},
      "mixerMusicTrack1": {"volumeParameter": "Music1Volume"},
      "mixerMusicTrack2": {"volumeParameter": "Music2Volume"},
      "sfxMixerChannels": [{"mixer": {"name": "SFX", "volumeParameter": "SFXVolume"}}],
      "soundEffectGroups": [{"soundGroupName": "TwinkleIntro", "audioClips": ["half_second"]},
                            {"soundGroupName": "TwinkleMainLoop", "audioClips": ["loop"]},
                            {"soundGroupName": "TwinkleOutro", "audioClips": ["half_second"]}]}}},
    {"name": "Screens", "components": {"ScreenLoader": {"screensToLoad": [
      ["@screens/loading"], ["@screens/splash"], ["@screens/title"], ["@screens/credits"], ["@screens/overlay"],
      ["@screens/settings"], ["@screens/stickerbook"]]}}},
    {"name": "Flow", "components": {
      "FlowFacade": {"initDepends": ["../Screens"], "flowSourceData": "flow"},
      "FlowSceneLoader": {"defaultLoadingLocation": "Loading"}}}]}]})";

// MASKS, VIEWS and FIELDS are filled in by CastleWith(), in that order, so a text put in for one
// must not contain the name of a later one. FIELDS follows its bracket directly because its text
// brings the comma along.
constexpr char MANAGERS[] = R"(
  {"name": "Touch", "components": {
    "InteractivityRaycastManager": {"gameCam": "/Cameras/Castle Camera", "doUpdateRaycast": true,
                                    "interactionSparkle": "Finger Sparkle", "twinkleManager": "."},
    "TwinkleManager": {}},
   "children": [{"name": "Finger Sparkle", "template": "effects/finger_sparkle"}]},
  {"name": "Stickers", "components": {"StickerbookManager": {}}},
  {"name": "Story", "components": {"PhaseManager": {
    "phases": ["/Phase1", "/Phase2", "/Phase3", "/Phase4", "/Phase5"], "sparkles": "Magic Sparkle"}},
   "children": [{"name": "Magic Sparkle", "active": false}]},
  {"name": "View0", "position": [0, 0, -10]},
  {"name": "View1", "position": [0, 0, -11]},
  {"name": "Cameras", "template": "castle/cameras",
   "overrides": {"Reach": {"active": false},
                 "Castle Camera": {"components": {"Camera": {"fieldOfView": 60}}},
                 "Ring": {"components": {"CameraOrbitalRing": {"center": [10, 0, -10], "radius": 20}}}},
   "components": {"CameraManager": {
     "castleCamera": "Castle Camera", "transitionCamera": "Transition Camera", "orbitRing": "Ring",
     "camTransition": "Page Curl", "camTransitionDream": "Dream", "sleepZZZs": "Castle Camera/ZZZs",
     "castleCenterPoint": [10, 0, -10], "cullingMasks": [MASKS], "cameraPhases": [VIEWS]FIELDS}}})";

// Joins the managers, the plain phases and the test's own objects into one list. The cameraFields
// are added to the CameraManager, while cameraPhases, if given, replace the default views of all
// five phases.
std::string CastleWith(std::string_view objects, std::string_view cameraFields, std::string_view cameraPhases) {
  std::string masks, views, plainPhases;
  for (int n = 1; n <= 5; ++n) {
    const char* comma = n > 1 ? "," : "";
    // For n = 2 this adds ,["PHASE_2", ["Default", "Phase2"]], so each phase shows the common
    // layer and its own.
    masks += Format(R"({0}["PHASE_{1}", ["Default", "Phase{1}"]])", comma, n);
    views += Format(R"({}["PHASE_{}", [["/View0", 0.15, 0.35], ["/View1", 0.15, 0.35]]])", comma, n);
    // Looks for this exact text, including the space after the colon. A phase written in another
    // way would be missed, and a plain one of the same name added beside it.
    if (objects.find(Format(R"("name": "Phase{}")", n)) != std::string::npos) continue;
    plainPhases += Format(R"(, {{"name": "Phase{0}", "components": {{"PlainPhase": {{"phase": "PHASE_{0}"}}}}}})", n);
  }
  // Drops the opening bracket but keeps the closing one, which ends the whole list below. An empty
  // list must be written as "[]", because just "]" is recognised as needing no comma.
  const std::string_view afterBracket = objects.substr(objects.find('[') + 1);
  // Takes off the outer brackets, as MANAGERS already has them around VIEWS: "[A, B]" becomes "A,
  // B".
  if (!cameraPhases.empty()) views = cameraPhases.substr(1, cameraPhases.size() - 2);
  const std::string fields = cameraFields.empty() ? "" : Format(", {}", cameraFields);
  const std::string managers =
      Text::Replace(Text::Replace(Text::Replace(MANAGERS, "MASKS", masks), "VIEWS", views), "FIELDS", fields);
  return Format(R"({{"objects": [{}{}{}{}}})", managers, plainPhases, afterBracket == "]" ? "" : ",", afterBracket);
}

// Works only once the startup scene is loaded, as the recorder is a component of that scene.
SoundRecorder& Recorder() { return *SoundFacade::_pInstance().As<SoundRecorder>(); }

}  // namespace

StoryTest::StoryTest() {
  // Has to come before a scene is loaded that names these types.
  Types::Register<SoundRecorder, PlainPhase>();
  for (const char* name : {"texts/flow.json", "texts/layers.txt", "texts/localisation.json"}) UseShippedFile(name);
  Folders::Choose(options.dataFolder, "");
  // The templates are copied, so a test can write over one of them. The pictures are linked, so a
  // write there would reach the packaged files.
  std::filesystem::copy(Folders::Packaged() + "/templates", content / "templates",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directory_symlink(Folders::Packaged() + "/pictures", content / "pictures");
  content.Write("sounds/half_second.wav", MakeTone(440, 0.5));
  content.Write("sounds/loop.wav", MakeTone(660, 1));
  // Comes last, so that the engine starts with the content in place. A fixture that changes the
  // options afterwards has to restart again.
  Restart();
}

// Ends on the splash screen. It returns void, like the other helpers with an ASSERT in them,
// because a failed ASSERT leaves the function with a plain return.
void StoryTest::LoadStory(std::string_view objects) {
  content.Write("scenes/startup.json", Text::Replace(STARTUP, "SAVE", hasSaveFacade ? R"(, "template": "save")" : ""));
  content.Write("scenes/castle.json", CastleWith(objects, cameraFields, cameraPhases));
  ASSERT_TRUE(SceneLoad::Now("startup", LoadMode::SINGLE));
  ASSERT_TRUE(StepUntil([] { return Location() == "Splash"; }, 5));
  StepFor(1);
}

void StoryTest::StartStory(std::string_view objects, Phase phase) {
  LoadStory(objects);
  // Marks the tutorials as done before Play, including those on inactive objects, so that no
  // pointer starts up in a test that did not ask for one.
  for (const auto& tutorial : Overlay().Owner().GetComponentsInChildren<PointerTutorial>(Include::INACTIVE_TOO)) {
    tutorial->_pHasDoneTutorialThisSession(true);
  }
  PressButton("Play");
  if (phase != Phase::PHASE_1) Phases().ChangePhase(phase);
  GoToView();
  // Discards what was heard on the way here, so that a test finds only the sounds it causes
  // itself.
  TakeSounds();
  TakeTwinkles();
}

// Unlike StartStory(), this keeps the sounds recorded during the change.
void StoryTest::GoToPhase(Phase phase) {
  Phases().ChangePhase(phase);
  GoToView();
}

void StoryTest::GoToView(int index) {
  CastleCamera().TransitionToCameraPhasePoisition(index, /*doPageCurl=*/false, /*doRenableUserMovement=*/true);
  // The camera may need many frames even without a page curl. Two more follow, for whatever reacts
  // to its arrival.
  ASSERT_TRUE(StepUntil([] { return !CastleCamera()._pIsTransitioning(); }));
  Step(2);
}

StickerbookManager& StoryTest::Stickers() { return *StickerbookManager::_pInstance().As<StickerbookManager>(); }

// Empty as long as there is no flow, so StepUntil() can ask from the first frame on.
std::string StoryTest::Location() {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  return flow ? flow->CurrentLocation() : "";
}

// A hidden bubble counts as no wish, whatever contents it still holds.
ThoughtBubbleContents StoryTest::Wish() {
  return Overlay().Bubble().IsShown() ? Overlay().Bubble().Contents() : ThoughtBubbleContents::NONE;
}

// Finds inactive objects too. An active one is preferred; after that each root is tried in turn,
// by its own name, by a match anywhere beneath it and by a path that begins with its name. It
// throws rather than return nothing, so callers need no check.
SceneObject& StoryTest::Object(std::string_view path) {
  if (const Handle<SceneObject> active = Scene::FindObject(path)) return *active;
  for (SceneObject* root : Scene::Roots()) {
    if (root->Name() == path) return *root;
    if (const Handle<SceneObject> found = root->Find(Format("**/{}", path))) return *found;
    if (!path.starts_with(root->Name() + "/")) continue;
    // For "Cameras/Ring" and the root "Cameras", 7 + 1 characters are cut and "Ring" is looked up
    // in that root.
    if (const Handle<SceneObject> found = root->Find(path.substr(root->Name().size() + 1))) return *found;
  }
  throw Error(Format("There is no object {}", path));
}

Vector2 StoryTest::ScreenPoint(Vector3 world) { return CastleCamera()._castleCamera->WorldToScreenPoint(world); }

void StoryTest::ReshapeAtRandom(int times, const std::function<void(const std::string& shape)>& check) {
  constexpr float NARROWEST = 9.0f / 21, WIDEST = 32.0f / 9;
  // Seeded with the count, so that a failure comes back when the same test runs again.
  std::mt19937 random(times);
  for (int i = 0; i < times; ++i) {
    const bool isUpright = i % 2 == 0;
    // Upright and wide shapes take turns, the first from 9:21 up to square, the second from square
    // up to 32:9.
    const float aspect = std::uniform_real_distribution(isUpright ? NARROWEST : 1, isUpright ? 1 : WIDEST)(random);
    const int height = std::uniform_int_distribution(500, 1500)(random);
    // An aspect of 0.5 at a height of 1001 gives 500.5, which rounds to a width of 501.
    const int width = static_cast<int>(std::lround(aspect * static_cast<float>(height)));
    Engine::Current().SetSize(width, height);
    Step(3);
    check(Format("{}x{}", width, height));
  }
}

// For things in the world, seen through the castle camera. PressButton() is for widgets, which
// know their own place on the screen.
void StoryTest::TapOn(std::string_view path) {
  Tap(ScreenPoint(path));
  Step(2);
}

void StoryTest::PressButton(std::string_view path) {
  Tap(Get<Widget>(path).ScreenRect().Center());
  // Long enough for a screen to come or go. A test of taps in quick succession has to use Tap()
  // directly.
  StepFor(0.7);
}

void StoryTest::OpenDebugMenu() {
  LoadScene(R"([{"name": "Menu", "components": {"VeltoDebugMenuManager": {
    "titleArea": [0, 0, 1, 0.1], "infoDisplayArea": [0, 0.1, 1, 0.4], "buttonArea": [0, 0.5, 1, 0.25]}}}])");
  // Three fingers side by side, at x = 100, 101 and 102, held down together for a little over
  // three seconds to bring up the menu.
  for (int finger = 0; finger < 3; ++finger) Player().FingerDown(finger, {100 + finger, 700});
  StepFor(3.2);
  // Lifted before any button is pressed, so that the later taps are not mixed up with the held
  // fingers.
  Player().ReleaseAll();
  Step(2);
}

void StoryTest::PressDebugButtons(std::initializer_list<std::string_view> labels) {
  for (const std::string_view label : labels) {
    // Looked up anew for each label, since the press before may have changed the menu. A missing
    // label ends the loop, and those after it are not pressed.
    const std::optional<Rect> button = Gui::FindText(label);
    ASSERT_TRUE(button) << "There is no button " << label;
    Tap(button->Center());
  }
}

// Empties the list as it hands it over, so each call gives what was heard since the last one.
std::vector<std::string> StoryTest::TakeSounds() { return std::exchange(Recorder().sounds, {}); }

std::vector<std::string> StoryTest::TakeTwinkles() { return std::exchange(Recorder().twinkles, {}); }
