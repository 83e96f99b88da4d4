/*
 * Drives the debug menu through touches, keys and frames, and checks the texts that the GUI shows.
 * Pages are registered as roots, before or after a scene brings in the manager; three held fingers
 * then open the main list, and a press on a label leads into a page, or back with \"...\". The
 * tests fix when the menu opens, what it lists, when its text is read again, and where buttons and
 * text lie on a screen of 1280 by 720.
 */
#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "devtools/debugmenu/velto_debug_menu_two_info_columns.h"
#include "platform/gui/gui.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DebugMenuTest : public RunTest {
 protected:
  VeltoDebugMenuManager& AddManager() {
    LoadScene(R"([{"name": "Menu", "components": {"VeltoDebugMenuManager": {
      "titleArea": [0, 0, 1, 0.1], "infoDisplayArea": [0, 0.1, 1, 0.4], "buttonArea": [0, 0.5, 1, 0.25],
      "infoTextStyle": {"fontSize": 20}}}}])");
    return Get<VeltoDebugMenuManager>("Menu");
  }

  // Hands the page back so that a test can go on filling it after it is registered. A second call
  // with the same name makes a second page.
  template <class Page = VeltoDebugMenu>
  static std::shared_ptr<Page> Register(std::string name) {
    const auto page = std::make_shared<Page>(std::move(name));
    VeltoDebugMenuManager::RegisterRootDebugMenu(page);
    return page;
  }

  void Hold(int fingers, double seconds) {
    for (int finger = 0; finger < fingers; ++finger) Player().FingerDown(finger, {100 + finger, 700});
    StepFor(seconds);
    Player().ReleaseAll();
    Step(2);
  }
  // A little over the three seconds needed, so that rounding in the frame times cannot leave the
  // hold short.
  void Open() { Hold(3, 3.2); }
  // A label that is not on the screen makes value() throw, which fails the test.
  void Press(std::string_view label) { Tap(Gui::FindText(label).value().Center()); }
};

TEST_F(DebugMenuTest, RegisteringPagesMakesNothingThatAHandCouldOpen) {
  Register("PAGE")->AddInfoTextFunction([] { return "text"; });
  Register("OTHER")->RefreshText();
  VeltoDebugMenuManager::GoBack();
  Open();
  EXPECT_THAT(Scene::Roots(), IsEmpty());
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
}

TEST_F(DebugMenuTest, OnlyThreeFingersForThreeRealSecondsOpenIt) {
  AddManager();
  // Game time stands still, so only real time can open the menu.
  Time::SetScale(0);
  // The last hold is there twice because holds must not add up: 2.9 + 2.9 is well past three
  // seconds, yet the menu stays shut.
  for (const auto& [fingers, seconds] : {std::pair(2, 4.0), {4, 4.0}, {3, 2.9}, {3, 2.9}}) {
    Hold(fingers, seconds);
    EXPECT_THAT(Gui::ShownTexts(), IsEmpty()) << fingers;
  }
  // More than twice the time needed, so a hold that goes on after opening must not close the menu
  // again.
  Hold(3, 7);
  EXPECT_THAT(Gui::ShownTexts(), Contains("MAIN DEBUG MENU"));
  Press("...");
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
}

// A frame longer than the game lets its own time move still counts in full.
TEST_F(DebugMenuTest, TheHoldCountsTheRealTimeOfLongFrames) {
  AddManager();
  for (int finger = 0; finger < 3; ++finger) Player().FingerDown(finger, {100 + finger, 700});
  // Five frames make 2.5 seconds; the sixth brings the hold to exactly 3.0, which is enough.
  for (int frame = 1; frame <= 5; ++frame) {
    Engine::Current().Step(0.5);
    EXPECT_THAT(Gui::ShownTexts(), IsEmpty()) << frame;
  }
  Engine::Current().Step(0.5);
  EXPECT_THAT(Gui::ShownTexts(), Contains("MAIN DEBUG MENU"));
}

TEST_F(DebugMenuTest, F12StandsInForTheFingersInEditorModeOnly) {
  for (const bool isEditor : {false, true}) {
    options.isEditor = isEditor;
    Restart();
    AddManager();
    Player().KeyChange(Key::F12, true);
    StepFor(3.2);
    EXPECT_EQ(Gui::FindText("MAIN DEBUG MENU").has_value(), isEditor);
  }
}

TEST_F(DebugMenuTest, ListsEachRootOnceInTheOrderRegistered) {
  // The same page given twice is listed once, while the two pages named LATE are both listed: the
  // page counts, not its name. The built-in pages come in with the manager, hence between EARLY
  // and LATE.
  VeltoDebugMenuManager::RegisterRootDebugMenu(Register("EARLY"));
  AddManager();
  Register("LATE");
  Register("LATE");
  Open();
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("MAIN DEBUG MENU", "...", "EARLY", "SYSTEM INFO", "BUILD INFO", "LATE",
                                             "LATE", "VELTO DEBUG MENU v1.0"));
}

// The counter tells the readings apart: showing the page makes 1, five idle frames add none, the
// refresh makes 2, and coming back from SUB makes 3.
TEST_F(DebugMenuTest, TextIsReadOnShowingRefreshingAndReturningButNotEachFrame) {
  int reads = 0;
  const auto page = Register("PAGE");
  page->AddInfoTextFunction([&] { return Format("read {}", ++reads); });
  page->AddButton(std::make_shared<VeltoDebugMenu>("SUB"));
  AddManager();
  Open();
  Press("PAGE");
  Step(5);
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("PAGE", "...", "Refresh Info", "SUB", "read 1"));
  Press("Refresh Info");
  Press("SUB");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("SUB", "..."));
  Press("...");
  EXPECT_THAT(Gui::ShownTexts(), Contains("read 3"));
}

TEST_F(DebugMenuTest, AnActionMayAddButtonsAndThosePastTheGridGoBelowIt) {
  // The reference stays good after the returned pointer is gone, because the registered roots
  // still hold the page.
  VeltoDebugMenu& page = *Register("PAGE");
  const auto grow = std::make_shared<VeltoDebugMenuButton>("Grow", [&] {
    for (int slot = 2; slot < 30; ++slot) page.AddButton(ToText(slot), nullptr);
  });
  page.AddButton(grow);
  page.AddButton(grow);
  VeltoDebugMenuManager& manager = AddManager();
  Open();
  Press("PAGE");
  Press("Grow");
  Press("29");
  // The title, \"...\", Grow once although it was added twice, and the 28 buttons from 2 to 29.
  EXPECT_EQ(Gui::ShownTexts().size(), 31u);
  // Slot 7 is the second column of the second row, in a grid of six by four with gaps of 5. The
  // width is (1270 - 5 * 5) / 6 = 207.5 and the height (170 - 3 * 5) / 4 = 38.75, so x is 5 +
  // 207.5 + 5 and y is 365 + 38.75 + 5.
  EXPECT_THAT(manager.GetButtonPosition(7).Min(), IsNear(Vector2(217.5f, 408.75f)));
  EXPECT_THAT(manager.GetButtonPosition(7).Size(), IsNear(Vector2(207.5f, 38.75f)));
  // Slots 0 to 23 fill the grid, so 24 is the first below it.
  EXPECT_LE(Gui::FindText("24")->YMax(), 180);
}

TEST_F(DebugMenuTest, TwoColumnsRefreshTogetherAndNeedTheLeftOne) {
  int version = 1;
  const auto right = [&] { return Format("right {}", version); };
  Register<VeltoDebugMenu_TwoInfoColumns>("BOTH")->AddInfoTextFunction([&] { return Format("left {}", version); },
                                                                       right);
  // Without a left function the right one is not shown either.
  Register<VeltoDebugMenu_TwoInfoColumns>("RIGHT")->AddInfoTextFunction(nullptr, right, false);
  AddManager();
  Open();
  Press("BOTH");
  version = 2;
  Press("Refresh Info");
  EXPECT_EQ(Gui::FindText("left 2").value().x, 5);
  EXPECT_EQ(Gui::FindText("right 2").value().x, 640);
  Press("...");
  Press("RIGHT");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("RIGHT", "..."));
}

TEST_F(DebugMenuTest, TheInfoTextKeepsClearOfTheScrollBarByThePadding) {
  // Inside its padding the info area is 1270 pixels wide, and on a screen 720 pixels high the bar is 18.
  Register("ONE")->AddInfoTextFunction([] { return "one"; }, false);
  Register<VeltoDebugMenu_TwoInfoColumns>("TWO")->AddInfoTextFunction([] { return "left"; }, [] { return "right"; },
                                                                      false);
  AddManager();
  Open();
  Press("ONE");
  EXPECT_EQ(Gui::FindText("one").value().width, 1270 - 18 - 5);
  Press("...");
  Press("TWO");
  // Each column is half of 1270 and gives up room for a bar of its own, which leaves 612.
  EXPECT_EQ(Gui::FindText("left").value().width, 635 - 18 - 5);
  EXPECT_EQ(Gui::FindText("right").value().width, 635 - 18 - 5);
}

TEST_F(DebugMenuTest, TheBuiltInPagesAndTheFontsFollowTheRun) {
  content.Write("texts/BuildInfo.txt", "APP_NAME=Wish\nBAMBOO_VERSION=7\n");
  VeltoDebugMenuManager& manager = AddManager();
  Open();
  Press("BUILD INFO");
  EXPECT_THAT(Gui::ShownTexts().back(), StartsWith("AppName: Wish\n\rBambooVersion: 7\n\r"));
  Press("...");
  Press("SYSTEM INFO");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("SYSTEM INFO", "...", StartsWith("DeviceModel: PC\n\r"),
                                             StartsWith("SupportsImageEffects: False\n\r")));

  // Both sizes fit 20 * height / 768: 1536 gives 40, and 700 gives 18.2, which becomes 18.
  for (const auto& [height, fontSize] : {std::pair(1536, 40), {700, 18}}) {
    Engine::Current().SetSize(1280, height);
    EXPECT_EQ(manager.InfoTextStyle().fontSize, fontSize);
  }
}

TEST_F(DebugMenuTest, APageDoesNotKeepItselfAlive) {
  auto page = std::make_shared<VeltoDebugMenu>("PAGE");
  page->AddInfoTextFunction([] { return "text"; });
  // The exchange drops the only outside owner. If the page's own \"Refresh Info\" button held it
  // by a shared pointer, it would still be alive here.
  const std::weak_ptr<VeltoDebugMenu> watcher = std::exchange(page, nullptr);
  EXPECT_TRUE(watcher.expired());
}

}  // namespace
