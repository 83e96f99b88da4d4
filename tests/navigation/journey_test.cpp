/*
 * Plays one session through the flow, the screens and the scene loader, driven by taps and the
 * escape key, and checks on the way which locations the history holds and which screens are
 * active. The route runs once at time scale 1 and once at 0, so loading and transitions must
 * finish even while scaled time stands still. The blocks depend on their order, as each leg starts
 * from the state that the one before it left.
 */
#include "navigation/navigation_fixture.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

// The parameter is the time scale.
class JourneyTest : public NavigationFixture, public testing::WithParamInterface<float> {};

TEST_P(JourneyTest, TapsLeadThroughLoadingAnOverlayAndASubFlowAndBack) {
  Time::SetScale(GetParam());
  content.Write("texts/help.json", R"({"StartLocation": "First",
    "First": {"screen": "PageProbe?mode=help", "links": [{"link": "Next", "location": "Second"}]},
    "Second": {"screen": ["PageProbe", "HudProbe"]},
    "Global": {"links": [{"link": "Done", "location": "^"}]}})");
  Start(R"({"StartLocation": "Title",
    "Global": {"links": [{"link": "BackButton", "location": ".."}]},
    "Title": {"screen": "TitleProbe", "links": [{"link": "Play", "location": "Game"}]},
    "Loading": {"screen": "LoadingProbeScreen"},
    "Game": {"scene": "castle", "screen": "HudProbe",
             "links": [{"link": "Pause", "location": "Paused"}, {"link": "Help", "location": "Help"}]},
    "Paused": {"screen": "PauseProbe", "links": [{"link": "Resume", "location": ".."}]},
    "Help": {"flow": {"subflow": "help"}, "links": [{"link": "Done", "location": "..Game"}]}})");
  EXPECT_EQ(Active(), "Title");

  TapOn("Title/Play");
  // The loading location enters the history as soon as the link is followed, and Game takes its
  // place once the load is done, which is why "Title Game" follows below without Loading.
  EXPECT_EQ(History(), "Title Loading");
  ASSERT_TRUE(StepUntil([] { return Active() == "Loading"; }));
  EXPECT_FALSE(Scene::FindObject("castle")) << "The load waits for the title to leave";
  Settle();
  EXPECT_TRUE(Scene::FindObject("castle"));
  EXPECT_GT(Loading().progress, 0);
  EXPECT_EQ(History(), "Title Game");
  EXPECT_EQ(Active(), "Hud");

  TapOn("Hud/Pause");
  Settle();
  EXPECT_EQ(Active(), "Hud Pause");
  EXPECT_EQ(Screen("Hud")._pAlpha(), 0.5f);
  TapOn("Hud/Help");
  // The Hud has no input while Pause covers it, so the tap changes nothing. No settling is needed
  // to see that, since a followed link shows in the history at once.
  EXPECT_EQ(History(), "Title Game Paused");
  TapOn("Pause/Resume");
  Settle();
  EXPECT_EQ(Active(), "Hud");
  EXPECT_EQ(Screen("Hud")._pAlpha(), 1);
  // Still the one entry from entering Game: the Hud stayed active under the overlay, so getting
  // its focus back does not count as being shown again.
  EXPECT_THAT(Screen("Hud").shows, testing::SizeIs(1));

  TapOn("Hud/Help");
  Settle();
  EXPECT_THAT(Screen("Page").shows, testing::ElementsAre("help"));
  TapOn("Page/Next");
  Settle();
  EXPECT_EQ(History(), "Title Game Help.First Help.Second");
  EXPECT_EQ(Active(), "Page Hud");
  // Neither Second nor the sub-flow's Global has a BackButton link, so this one comes from the
  // Global of the outer flow and leads back to First.
  PressKey(Key::ESCAPE);
  Settle();
  EXPECT_EQ(Active(), "Page");
  // The "^" leaves the sub-flow, and the Done link of Help then goes back to the Game already in
  // the history instead of adding a second one.
  TapOn("Page/Done");
  Settle();
  EXPECT_EQ(History(), "Title Game");
  EXPECT_EQ(Active(), "Hud");

  PressKey(Key::ESCAPE);
  Settle();
  EXPECT_EQ(History(), "Title");
  EXPECT_EQ(Active(), "Title");
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  // Must come after the last change has settled: two seconds of an idle screen may not allocate at
  // all.
  EXPECT_EQ(CountAllocations([&] { Settle(); }), 0u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, JourneyTest, testing::Values(1.0f, 0.0f));

}  // namespace
