/*
 * Drives immediate-mode controls through a page component: Show adds a GuiPage whose callback runs
 * in OnGUI, and later taps, drags and keys step further frames. The callback declares its controls
 * anew each time it runs, so what must last, such as scroll positions, typed text and clicks,
 * lives in the test's own variables, captured by reference.
 */
#include "platform/gui/gui.h"

#include "platform/gui/gui_layout.h"
#include "platform/ui/ui.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;

class GuiPage : public Component {
 public:
  void OnGUI() override { draw(); }
  std::function<void()> draw;
};

class GuiTest : public RunTest {
 protected:
  void Show(std::function<void()> draw) {
    Add<GuiPage>().draw = std::move(draw);
    Step();
  }
  // Gui rectangles count from the top and input points from the bottom of a window 720 high, so 20
  // from the top becomes 700.
  static Vector2 At(float x, float yFromTop) { return {x, 720 - yFromTop}; }

  std::vector<int> clicks;
};

TEST_F(GuiTest, ButtonsWithoutTextAreToldApartAndTheLastDrawnWins) {
  Show([&] {
    Gui::Label({0, 0, 100, 50}, "Under");
    if (Gui::Button({0, 0, 100, 50})) clicks.push_back(0);
    if (Gui::Button({0, 50, 100, 50})) clicks.push_back(1);
    if (Gui::Button({50, 50, 100, 50})) clicks.push_back(2);
    Gui::SetEnabled(false);
    if (Gui::Button({0, 100, 100, 50})) clicks.push_back(3);
  });
  Player().FingerDown(7, At(600, 600));
  Step(2);
  // (70, 70) lies on both the second and the third button and counts for the third alone; the
  // disabled one takes nothing.
  for (const Vector2& point : {Gui::FindText("Under")->Center(), At(20, 70), At(70, 70), At(20, 120)}) Tap(point);
  Drag(At(20, 20), At(20, 70));
  EXPECT_THAT(clicks, ElementsAre(0, 1, 2));
}

TEST_F(GuiTest, AControlKeepsTheFingerFromTheWidgetsUnderIt) {
  LoadScene(
      R"([{"name": "UI", "components": {"WidgetRoot": {}, "Widget": {"size": [2000, 2000], "blocksTouches": true}}}])");
  Show([] { Gui::Button({0, 0, 100, 50}); });
  Player().FingerDown(0, At(20, 20));
  Step();
  EXPECT_FALSE(UI::HoveredWidget());
}

TEST_F(GuiTest, AScrollViewMovesAndClipsItsButtons) {
  Vector2 scroll;
  Rect content;
  Show([&] {
    Gui::BeginScrollView({0, 100, 200, 100}, scroll, content);
    GuiLayout layout;
    for (int row = 0; row < 5; ++row) {
      if (layout.Button(ToText(row), {100, 46})) clicks.push_back(row);
      layout.EndRow();
    }
    content = layout.Extent();
    Gui::EndScrollView();
  });
  // Rows are 50 apart, 46 and a gap of 4, so row 2 begins at 100, just below the view.
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("0", "1"));
  Tap(At(50, 220));
  Drag(At(50, 190), At(50, 160), 2);
  EXPECT_EQ(scroll, Vector2(0, 30));
  // 180 is 80 into the view, and 30 scrolled makes 110, inside row 2 (100 to 146).
  Tap(At(50, 180));
  EXPECT_THAT(clicks, ElementsAre(2));

  Drag(At(195, 120), At(195, 600));
  // Five rows and four gaps are 246 high, less the view's 100.
  EXPECT_EQ(scroll.y, 146);
  Player().MouseMove(At(50, 150));
  Player().Wheel(100);
  Step();
  EXPECT_EQ(scroll.y, 0);
}

TEST_F(GuiTest, OnlyTheTouchedFieldTakesTyping) {
  std::string first = "né", second;
  bool isOn = false;
  Show([&] {
    Gui::TextField({0, 0, 100, 30}, first);
    Gui::TextField({0, 40, 100, 30}, second);
    Gui::Toggle({0, 80, 100, 30}, isOn, "On");
  });
  Tap(At(10, 10));
  PressKey(Key::BACKSPACE);
  Player().TypeText("o");
  Step();
  Tap(At(50, 90));
  Player().TypeText("x");
  Step();
  EXPECT_EQ(first, "no");
  EXPECT_EQ(second, "");
  EXPECT_TRUE(isOn);
}

TEST_F(GuiTest, ASteadyPageAllocatesNothing) {
  Vector2 scroll;
  Show([&] {
    Gui::ScrollingText({0, 0, 90, 30}, scroll, "A text long enough to wrap and to scroll", Gui::Skin().label);
    Gui::Button({0, 50, 100, 50}, "Back");
  });
  EXPECT_EQ(CountAllocations([&] { Step(5); }), 0u);
}

}  // namespace
