/*
 * Checks which screens are active, and from when, as the flow moves between locations and as
 * screens are shown, exited, locked, blocked or overridden by hand. SetUp settles the flow at Game
 * with the Hud showing, and the tests then set locations directly or follow links. Most
 * expectations compare the names of the active screens in order, or the arguments noted by a probe
 * each time it was shown. Warnings and errors are part of the result and are taken where a test
 * expects them.
 */
#include "navigation/navigation_fixture.h"
#include "navigation/screens/back_button_handler.h"
#include "navigation/screens/screen_loader.h"
#include "platform/content/resources.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ScreenFacadeTest : public NavigationFixture {
 protected:
  // Loading has to exist because the scene that Start builds names it as the default loading
  // location. The links in Global lead to different places, so the history tells whether Resume or
  // BackButton was followed.
  void SetUp() override {
    Start(R"({"StartLocation": "Game", "Game": {"screen": "HudProbe"}, "Title": {"screen": "TitleProbe"},
      "Both": {"screen": ["TitleProbe?mode=a&mode=b&bare&x=1=2", 5, "HudProbe"]}, "Page": {"screen": "PageProbe"},
      "Paused": {"screen": "PauseProbe"}, "Stack": {"screen": ["PopupProbe", "PauseProbe"]},
      "Loading": {}, "Plain": {}, "Empty": {"screen": []}, "Unknown": {"screen": "HudProbe?x?y"},
      "Global": {"links": [{"link": "Resume", "location": "Game"}, {"link": "BackButton", "location": "Page"}]}})");
  }

  // Sets the location without a link, so none of the refusals that Navigate makes apply. The two
  // seconds of settling outlast the longest fade, which is 0.5 s.
  std::string ActiveAt(const std::string& location) {
    Flow().CurrentLocation(location);
    Settle();
    return Active();
  }

  // Each stands for one party that makes requests; a request is withdrawn with the same context
  // that made it.
  BooleanStateRequests::Context first, second;
};

TEST_F(ScreenFacadeTest, EachLocationKeepsWhatItShould) {
  // A location without a screen entry and one with an empty list both leave the active screens as
  // they are.
  EXPECT_EQ(ActiveAt("Plain"), "Hud");
  EXPECT_EQ(ActiveAt("Empty"), "Hud");
  // The number in the list is skipped. Of the two values for "mode" the later one counts, and the
  // arguments can be read only while a screen is being shown, hence the nullopt afterwards.
  EXPECT_EQ(ActiveAt("Both"), "Hud Title");
  EXPECT_THAT(Screen("Title").shows, ElementsAre("b"));
  EXPECT_EQ(Screens().GetShowScreenFlowArg("mode"), std::nullopt);
  EXPECT_EQ(ActiveAt("Stack"), "Hud Title Popup Pause");
  // Depth decides and not the order of showing: Popup has depth 2 and Pause, though listed after
  // it, has 1.
  EXPECT_EQ(Screens().TopOverlay()->Name(), "Popup");
  EXPECT_EQ(ActiveAt("Paused"), "Hud Title Pause");

  Screens().ManualShowScreen(Screen("Page"));
  // The second question mark spoils the entry, so the lookup runs with an empty name and finds
  // nothing. The location still counts as one with screens: the others leave, and Page stays
  // because it was shown by hand.
  EXPECT_EQ(ActiveAt("Unknown"), "Page");
  EXPECT_THAT(TakeErrors(), ElementsAre("[ScreenFacade.FlowData.Init] No screen named: "));
  Screens().ManualExitScreen(Screen("Page"));
  EXPECT_EQ(Active(), "");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ScreenFacadeTest, OnlyTheLatestLocationShowsAfterTheLongestExit) {
  ActiveAt("Both");
  int completions = 0;
  ScreenFacade::_onFlowChangeComplete->Add([&] { ++completions; });
  Flow().CurrentLocation("Page");
  Flow().CurrentLocation("Paused");
  // Hud fades for 0.2 s and Title for 0.5 s, so at 0.45 s Title alone is left and at 0.55 s the
  // new screens are in. Page was wanted for a moment only, so it does not appear, and the two
  // changes complete as one.
  StepFor(0.45);
  EXPECT_EQ(Active(), "Title");
  EXPECT_TRUE(FlowSceneLoader::_pInstance()->_pIsLoadSceneBlocked());
  StepFor(0.1);
  EXPECT_EQ(Active(), "Pause");
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(FlowSceneLoader::_pInstance()->_pIsLoadSceneBlocked());
}

TEST_F(ScreenFacadeTest, AScreenThatIsWantedWhileItExitsComesBackIfItStillIs) {
  // Both asks for Title in the middle of its exit. Plain names no screens and Paused adds an
  // overlay, so Title is still wanted after them; in the case of Paused it comes last, as it has
  // to finish its exit first. Game wants the Hud alone.
  const std::pair<const char*, const char*> cases[] = {
      {"Both", "Hud Title"}, {"Plain", "Hud Title"}, {"Paused", "Hud Pause Title"}, {"Game", "Hud"}};
  for (const auto& [next, expected] : cases) {
    SCOPED_TRACE(next);
    ActiveAt("Title");
    // Drops the showing that the line before may have added, so that just the return is counted
    // below.
    Screen("Title").shows.clear();
    Screens().ManualExitScreen(Screen("Title"));
    Flow().CurrentLocation("Both");
    EXPECT_EQ(ActiveAt(next), expected);
    // The comparison gives the length of the expected list: 0 for Game and 1 for the others. The
    // argument is "b" even when the last location has none, since it was Both that asked for
    // Title.
    EXPECT_EQ(Screen("Title").shows, std::vector<std::string>(next != std::string("Game"), "b"));
  }
}

TEST_F(ScreenFacadeTest, AScreenMayMoveTheFlowOnAsItShows) {
  Screen("Title").onShow = [] { Flow().CurrentLocation("Page"); };
  EXPECT_EQ(ActiveAt("Title"), "Page");
  EXPECT_EQ(ActiveAt("Title"), "Page");  // this time from within the change, as Page leaves at once
  // A change that starts inside another one must not leave its block behind, or no scene could
  // load from then on.
  EXPECT_FALSE(FlowSceneLoader::_pInstance()->_pIsLoadSceneBlocked());
}

TEST_F(ScreenFacadeTest, NavigationIsRefusedUnderOverlaysAndDuringTweens) {
  Flow().CurrentLocation("Paused");
  // Comes straight after the change on purpose: Pause is still fading in, and an overlay may
  // navigate only when it is idle. The Hud is idle but lies under an overlay, so it is refused as
  // well.
  Screen("Pause").Navigate("Resume");
  Screen("Hud").Navigate("Resume");
  Settle();
  Screen("Pause").Navigate("Resume");
  // Pause is now on its way out, which is enough to refuse a link from another screen. Otherwise
  // the history would end with Page.
  Screen("Popup").Navigate("BackButton");
  EXPECT_EQ(History(), "Game Paused Game");
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("Did not navigate, isNotOverlay? False isOverlayShowing?True screenTweenType = TweenIn",
                          "Did not navigate, isNotOverlay? True isOverlayShowing?True screenTweenType = Idle",
                          "Screen already tweening"));
}

TEST_F(ScreenFacadeTest, AnOverriderReplacesTheLocationsScreens) {
  struct Overrider : Trackable, ScreenFacade::IFlowDataOverrider {
    ScreenFacade::FlowDataPtr _pFlowData() override { return data; }
    ScreenFacade::FlowDataPtr data;
  } overrider;
  const auto own = Screens().ReadFlowScreenData(JsonNode("TitleProbe?mode=own"));
  const auto both = Screens().GetFlowData(Flow()._flowChart->_pJson().Find("Both"));
  // Where both name a screen, the second argument wins: Hud and Title come from the location, but
  // Title is shown with "own" in place of "b".
  overrider.data = ScreenFacade::MergeFlowData(both.get(), own.get());
  Screens().OverrideFlowData(overrider, true);
  EXPECT_EQ(ActiveAt("Page"), "Hud Title");
  EXPECT_THAT(Screen("Title").shows, ElementsAre("own"));
  // Without data the overrider stays in place but the location's own screens count again.
  overrider.data = nullptr;
  EXPECT_EQ(ActiveAt("Game"), "Hud");
}

TEST_F(ScreenFacadeTest, TheActiveListChangesOnlyWhenUnlockedAndIsPolledEachSecond) {
  // The lock is taken outside the loop, so the change asked for inside it is still waiting when
  // the loop ends. Page joins once the lock is released.
  Screens().SetActiveScreensLocked(true);
  Screens().ForEachActiveScreen([](ScreenBase&) { Screens().ManualShowScreen(Screen("Page")); });
  EXPECT_EQ(Active(), "Hud");
  Screens().SetActiveScreensLocked(false);
  EXPECT_EQ(Active(), "Hud Page");
  // One release more than there were locks, which takes the count from 0 to -1 and is reported.
  Screens().SetActiveScreensLocked(false);
  EXPECT_THAT(TakeErrors(), OneWith("locking error, count = -1"));

  // Polls come after 1, 2 and 3 seconds, and the extra 0.1 s keeps the third one clear of
  // rounding. Title is not active, so it gets none.
  StepFor(3.1);
  EXPECT_EQ(Screen("Page").polls, 3);
  EXPECT_EQ(Screen("Title").polls, 0);
}

TEST_F(ScreenFacadeTest, TheTouchBlockerStaysForAsLongAsAnyoneAsks) {
  Screens().BlockTouches(first);
  Screens().BlockTouches(second);
  Screens().UnblockTouches(first);
  EXPECT_EQ(ActiveAt("Title"), "Blocker Title");

  Screens().UnblockTouches(second);
  // One step lets the exit of the blocker begin, so that the new request meets it halfway through
  // its fade of 0.2 s.
  Step();
  Screens().BlockTouches(first);
  // False is the good result here: in a whole second the blocker did not once stop showing.
  EXPECT_FALSE(StepUntil([] { return !Screen("Blocker")._pIsShowing(); }, 1));
  Screens().UnblockTouches(first);
  Settle();
  EXPECT_EQ(Active(), "Title");
}

TEST_F(ScreenFacadeTest, TheBackKeyPrefersABackButtonToTheLink) {
  ActiveAt("Paused");
  BackButtonHandler::DisableBackButton(first);
  PressKey(Key::ESCAPE);
  EXPECT_EQ(History(), "Game Paused");
  BackButtonHandler::EnableBackButton(first);

  // Resume leads to Game and the BackButton link to Page, so the new entry in the history shows
  // that the button was preferred.
  PressKey(Key::ESCAPE);
  PressKey(Key::ESCAPE);  // swallowed by the button of the exiting screen
  EXPECT_EQ(History(), "Game Paused Game");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  Settle();
  // Pause is gone and the Hud has no back button, so the key falls back on the link.
  PressKey(Key::ESCAPE);
  EXPECT_EQ(History(), "Game Paused Game Page");
}

TEST_F(ScreenFacadeTest, AScreenShownOnLoadStaysThroughChanges) {
  const Handle<ScreenBase> page = Resources::LoadTemplate("Page")->GetComponent<ScreenBase>();
  // The true beside the template is what keeps the screen: Page is no overlay and Title does not
  // ask for it. The single showing checked below proves that it stayed and did not leave and
  // return.
  Add<ScreenLoader>().screensToLoad = {{page, true}};
  Settle();
  EXPECT_EQ(ActiveAt("Title"), "Page Title");
  EXPECT_THAT(Screens().FindScreen("PageProbe").As<ProbeScreen>()->shows, SizeIs(1));
}

}  // namespace
