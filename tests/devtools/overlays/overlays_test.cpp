/*
 * Checks three overlays through the texts they draw and the taps they answer: build information,
 * timed debug elements and a hierarchy viewer. The build information depends on the flow location
 * and on a count of taps. The hierarchy viewer keeps a list from its last refresh, so its tests
 * change the scene between refreshes and even from within a toggle.
 */
#include "devtools/overlays/debug_hierarchy_viewer.h"
#include "devtools/overlays/gui_debug_manager.h"
#include "navigation/flow/flow_facade.h"
#include "platform/gui/gui.h"
#include "platform/host/host.h"
#include "platform/text/text.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildInfoViewerTest : public RunTest {
 protected:
  // The click area is a quarter of each side, 320 by 180 on a screen of 1280 by 720. The first
  // point lies within it and the second near the opposite edge.
  static constexpr Vector2 INSIDE{50, 50}, OUTSIDE{50, 670};

  // The fields are pasted in after a comma as the last ones of the viewer, so they must not be
  // empty or end in a comma. The files are written first because the scene refers to them.
  void Load(std::string_view fields) {
    content.Write("texts/BuildInfo.txt", "TITLE=Wish\nBAMBOO_VERSION=7\n");
    content.Write("texts/flow.json", R"({"StartLocation": "Title", "Title": {}, "Game": {}})");
    LoadScene(
        Format(R"([{{"name": "Flow", "components": {{"FlowFacade": {{"flowSourceData": "flow"}}, "BuildInfoViewer": {{
      "validFlowLocationsToShow": ["Title"], "showTitle": true, "showBambooVersion": true,
      "decimalScreenRectToClickIn": [0, 0, 0.25, 0.25], "decimalScreenRectToDisplayIn": [0.5, 0, 0.5, 0.25], {}}}}}}}])",
               fields));
    Step(2);
  }
  void GoTo(const std::string& location) {
    Get<FlowFacade>("Flow").CurrentLocation(location);
    Step();
  }
};

TEST_F(BuildInfoViewerTest, ShowsAfterEnoughTapsUntilTheFlowLeaves) {
  Load(R"("numClicksRequired": 3)");
  // A drag this short passes for a tap. With the tap inside and the later press and release, made
  // without a frame between them, it makes the three required; the tap outside does not count.
  Drag(INSIDE, INSIDE + 5.0f);
  Tap(OUTSIDE);
  Tap(INSIDE);
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  Player().MouseButton(0, true);
  Player().MouseButton(0, false);
  Step(3);
  EXPECT_EQ(Gui::FindText("BUILD NUMBER: 7\r\nTITLE: Wish\r\n"), (Rect{640, 0, 640, 180}));

  // Leaving the location hides the text, and taps made elsewhere are not saved up. Back at the
  // title the count starts afresh, so one tap is too few.
  GoTo("Game");
  for (int tap = 0; tap < 3; ++tap) Tap(INSIDE);
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  GoTo("Title");
  Tap(INSIDE);
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
}

TEST_F(BuildInfoViewerTest, WithNoTapsRequiredAnyTapShowsThePresetText) {
  Load(R"("textToShow": "Preset")");
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  // With no number of taps given, even one outside the click area is enough.
  Tap(OUTSIDE);
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("Preset"));
}

using GUIDebugManagerTest = RunTest;

TEST_F(GUIDebugManagerTest, ElementsLiveForTheirLatestTime) {
  GUIDebugManager& manager = Add<GUIDebugManager>();
  const auto contentsAfter = [&](double seconds) {
    StepFor(seconds);
    std::string contents;
    for (const auto& element : GUIDebugManager::Instance()->Elements()) contents += element.m_sContent;
    return contents;
  };
  manager.AddElement(1, "a");
  manager.AddElement(2, "b");
  manager.AddElement(7, "c", 2);
  manager.AddElement(8, "d", 5);
  EXPECT_EQ(contentsAfter(0.9), "abcd");
  EXPECT_EQ(contentsAfter(0.6), "cd");
  // Renewing the element at 1.5 seconds keeps it until 3.5 instead of 2, and it keeps its place
  // ahead of "d". The next check falls at 3.4.
  manager.AddElement(7, "e", 2);
  EXPECT_EQ(contentsAfter(1.9), "ed");

  // With time stopped, the 0.1 seconds that "e" has left do not run out.
  Time::SetScale(0);
  manager.RemoveElement(8);
  manager.RemoveElement(8);
  EXPECT_THAT(TakeMessages(), ElementsAre("Trying to remove a debug element that doesn't exist"));
  EXPECT_EQ(contentsAfter(1), "e");
}

class Wrecker : public Component {
 public:
  void OnDisabled() override {
    // Destroys the owner only if the component's own switch is off, not whenever it is disabled
    // for some other reason.
    if (!IsEnabled()) Owner().DestroyNow();
  }
};

class HierarchyViewerTest : public RunTest {
 protected:
  void Show(std::string_view objects) {
    LoadScene(objects);
    DebugHierarchyViewer::SetEnabled(true);
    Step(2);
  }
  void Press(std::string_view label) {
    Tap(Gui::FindText(label).value().Center());
    Step();
  }
  // The toggle sits at the left edge of the row, level with its label.
  void Toggle(std::string_view row) { Tap({10, Gui::FindText(row).value().Center().y}); }
  static std::string Shown() { return Text::Join(Gui::ShownTexts(), "|"); }
};

TEST_F(HierarchyViewerTest, ListsTheActiveRootsByNameAsOfTheLastRefresh) {
  DebugHierarchyViewer::SetEnabled(false);
  EXPECT_THAT(Scene::Roots(), IsEmpty());
  Host::Current().device.dotsPerInch = 160;
  Show(R"([{"name": "cherry"}, {"name": "Banana"}, {"name": "apple"}, {"name": "Off", "active": false}])");
  EXPECT_EQ(Gui::FindText("X")->Size(), Vector2(40, 40));

  SceneObject::Create("date");
  Scene::FindObject("cherry")->DestroyNow();
  // Enabling the viewer again does not refresh the list: the destroyed object disappears, but the
  // new one stays out until Refresh is pressed.
  DebugHierarchyViewer::SetEnabled(true);
  Step();
  EXPECT_EQ(Shown(), "Refresh|X|apple [...]|X|Banana [...]|X|hierarchy_viewer [...]");
  Press("Refresh");
  EXPECT_TRUE(Gui::FindText("date [...]"));

  DebugHierarchyViewer::IsEnabled(false);
  Step();
  EXPECT_EQ(Shown(), "");
}

TEST_F(HierarchyViewerTest, ExpandsAndSwitchesObjectsAndComponents) {
  Show(R"([{"name": "A", "components": {"FPSCounter": {}}, "children": [{"name": "B"}]}])");
  Press("A [...]");
  Press("Refresh");
  EXPECT_THAT(Shown(), testing::StartsWith("Refresh|X|A|X|FPSCounter|X|B [...]|X|hier"));
  Toggle("A");
  // No mark means switched off, and a slash means switched on but held inactive by an object
  // above. Refreshing has kept the row expanded.
  EXPECT_THAT(Shown(), testing::StartsWith("Refresh|A|/|FPSCounter|/|B [...]|X|hier"));
  Toggle("FPSCounter");
  EXPECT_THAT(Shown(), testing::StartsWith("Refresh|A|FPSCounter|/|B [...]|X|hier"));
  Press("A");
  EXPECT_THAT(Shown(), testing::StartsWith("Refresh|A [...]|X|hier"));
}

// Switching off the component destroys its object while the viewer is still walking it, with
// another component and two children yet to come. The walk must stop without touching them.
TEST_F(HierarchyViewerTest, AToggleMayDestroyWhatIsBeingWalked) {
  Show(R"([{"name": "A", "children": [{"name": "B"}, {"name": "C"}]}])");
  Scene::FindObject("A")->AddComponent<Wrecker>();
  Scene::FindObject("A")->AddComponent<GUIDebugManager>();
  Press("A [...]");
  Toggle("Wrecker");
  EXPECT_EQ(Shown(), "Refresh|X|hierarchy_viewer [...]");
}

}  // namespace
