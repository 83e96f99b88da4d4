/*
 * Plays fingers and a mouse on small menus and checks which widget they reach and which handlers
 * run. Buttons name their handlers in JSON, and the probe on the root object notes each call that
 * a test then takes and compares. Input takes effect in a later frame, so a test steps between
 * giving it and checking; UI::WidgetAt is asked directly where only the order of the widgets
 * matters.
 */
#include "platform/reflect/type_of.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuProbe : public Component {
 public:
  // Notes the name of the widget, so that a test with several buttons can tell which one called.
  void OnChosen(Handle<Widget> widget) { calls.push_back(widget->Name()); }
  void OnPressed() { calls.emplace_back("pressed"); }
  void OnHovered() { calls.emplace_back("hovered"); }
  // Destroys the root, and with it the button whose click is still being handled.
  void OnLeft() { Owner().DestroyNow(); }

  std::vector<std::string> calls;

  // Buttons look handlers up by their names, so a new handler has to be listed here too.
  VELTO_REFLECT(MenuProbe, Component, OnChosen, OnPressed, OnHovered, OnLeft)
};

// The screen is 1280 by 720, so a unit is a pixel.
class PointerTest : public RunTest {
 protected:
  // AButton sets no position, so its button lies around MIDDLE, from 590 to 690 across and 310 to
  // 410 up. ASIDE is clear of it.
  static constexpr Vector2 MIDDLE{640, 360}, ASIDE{100, 100};

  void Load(std::string_view children) {
    // The scene names the probe as a component, so its type must be known before loading.
    Types::Register<MenuProbe>();
    LoadScene(Format(R"([{{"name": "UI", "components": {{"WidgetRoot": {{}}, "MenuProbe": {{}}}}, "children": [{}]}}])",
                     children));
    Step();
  }
  static std::string AButton(std::string_view name, std::string_view handlers = R"("onClick": "OnChosen")") {
    return Format(R"({{"name": "{}", "components": {{"Widget": {{"size": [100, 100]}}, "Button": {{{}}}}}}})", name,
                  handlers);
  }
  // Empties the list as it reads it, so a check sees just the calls since the one before.
  std::vector<std::string> TakeCalls() { return std::exchange(Get<MenuProbe>("UI").calls, {}); }
};

TEST_F(PointerTest, AClickNeedsAFingerThatLandsOnTheButtonAndLiftsNearIt) {
  Load(AButton("Play"));
  const struct {
    Vector2 from, to;
    // A lift at 70 to the right is 20 beyond the button's edge and still clicks. A finger that
    // lands elsewhere does not click by sliding onto it.
    size_t clicks;
  } cases[] = {{MIDDLE, MIDDLE, 1}, {MIDDLE, MIDDLE + Vector2(70, 0), 1}, {MIDDLE, ASIDE, 0}, {ASIDE, MIDDLE, 0}};
  for (const auto& [from, to, clicks] : cases) {
    Drag(from, to);
    EXPECT_EQ(TakeCalls().size(), clicks) << ToText(from) << ToText(to);
  }
}

TEST_F(PointerTest, AButtonDipsInTheFrameOfThePressAndRisesWhilePaused) {
  Load(AButton("Play", R"("onPress": "OnPressed")"));
  // Game time stands still from here on, so the dip and the rise must run on another clock.
  Time::SetScale(0);
  Player().FingerDown(0, MIDDLE);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("pressed"));
  EXPECT_LT(Get<Button>("Play").ShownScale(), 1);
  // The dip changes what is shown; the widget's own rectangle keeps its size.
  EXPECT_THAT(Get<Widget>("Play").ScreenRect().Size(), IsNear(Vector2(100, 100), 0.01f));

  Player().FingerUp(0, MIDDLE);
  StepFor(0.3);
  EXPECT_EQ(Get<Button>("Play").ShownScale(), 1);
}

TEST_F(PointerTest, ARestingFingerNeitherBlocksATapNorRepeatsIt) {
  Load(AButton("Play"));
  // The resting finger lies first beside the button and then on it. In both places the tap of the
  // other finger counts once, and lifting the resting one adds nothing.
  for (const Vector2& rest : {ASIDE, MIDDLE}) {
    Player().FingerDown(7, rest);
    Step(3);
    Tap(MIDDLE);
    EXPECT_THAT(TakeCalls(), ElementsAre("Play"));
    Player().FingerUp(7, rest);
    Step(3);
    EXPECT_THAT(TakeCalls(), IsEmpty());
  }
}

TEST_F(PointerTest, TheMouseHoversAndClicks) {
  Load(AButton("Play", R"("onClick": "OnChosen", "onHover": "OnHovered")"));
  Player().MouseMove(MIDDLE);
  Player().MouseButton(0, true);
  Player().MouseButton(0, false);
  // The move, the press and the release are given together, and the steps leave them frames to
  // take effect one after another.
  Step(4);
  EXPECT_THAT(TakeCalls(), ElementsAre("hovered", "Play"));
  EXPECT_EQ(UI::HoveredWidget()->Name(), "Play");
}

TEST_F(PointerTest, AFingerHoversUpToItsLastFrame) {
  Load(AButton("Play"));
  Player().FingerDown(0, MIDDLE);
  Player().FingerUp(0, MIDDLE);
  // Down and up arrive together but are spread out: the press shows in the first frame, the lift
  // in the second, and the hover is gone in the third.
  for (const bool isHovered : {true, true, false}) {
    Step();
    EXPECT_EQ(static_cast<bool>(UI::HoveredWidget()), isHovered);
  }
}

TEST_F(PointerTest, APressThatIsInterruptedDoesNotClick) {
  Load(AButton("Play"));
  Button& button = Get<Button>("Play");
  // SetUsable(false) is not undone in the loop, so it must stay last. After it no press would
  // take, and a later case would pass without testing its interruption.
  const std::function<void()> interruptions[] = {
      [] { Player().ReleaseAll(); }, [&] { button.Owner().SetActive(false); }, [&] { button.SetUsable(false); }};
  for (const auto& interrupt : interruptions) {
    Player().FingerDown(0, MIDDLE);
    Step();
    interrupt();
    Step();
    // Undoes the second interruption before the finger lifts, so the press must have been
    // forgotten and not just hidden.
    button.Owner().SetActive(true);
    Player().FingerUp(0, MIDDLE);
    Step(3);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(button.IsPressed());
  }
  // An unusable button still stops touches from reaching what lies beneath.
  EXPECT_EQ(UI::WidgetAt(MIDDLE)->Name(), "Play");
}

TEST_F(PointerTest, AButtonThatIsCoveredUnderTheFingerDoesNotClick) {
  Load(AButton("Play") + R"(, {"name": "Veil", "components": {"Widget": {}, "Anchor": {"stretch": "BOTH"}}})");
  Player().FingerDown(0, MIDDLE);
  Step();
  // Until now the veil, though on top, let the press through to the button.
  Get<Widget>("Veil").SetBlocksTouches(true);
  Player().FingerUp(0, MIDDLE);
  Step();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(PointerTest, TheTopmostVisibleWidgetThatTakesTouchesGetsThem) {
  Load(Format(R"({{"name": "Overlay", "components": {{"Panel": {{"depth": 1}}}}, "children": [{}]}}, {}, {},
                 {{"name": "Veil", "components": {{"Widget": {{"size": [500, 500]}}}}}})",
              AButton("Top"), AButton("First"), AButton("Second")));
  EXPECT_EQ(UI::WidgetAt(MIDDLE)->Name(), "Top");
  Get<Panel>("Overlay").SetAlpha(0);
  // At alpha 0 the panel's button is passed over. First and Second have equal depth, so the later
  // one wins; Veil is later still but does not take touches yet.
  EXPECT_EQ(UI::WidgetAt(MIDDLE)->Name(), "Second");
  Get<Widget>("First").SetDepth(1);
  EXPECT_EQ(UI::WidgetAt(MIDDLE)->Name(), "First");
  // First has the greater depth and would win over Veil, so it is scaled away.
  Get<Widget>("First").Owner().SetLocalScale({});
  Get<Widget>("Veil").SetBlocksTouches(true);
  EXPECT_EQ(UI::WidgetAt(MIDDLE)->Name(), "Veil");
  // Veil spans 390 to 890 across and 110 to 610 up, which leaves (100, 100) outside.
  EXPECT_FALSE(UI::WidgetAt(ASIDE));
}

TEST_F(PointerTest, HandlersAreFoundByPathReportedWhenMissingAndMayDestroyTheButton) {
  Load(Format("{}, {}, {}", AButton("Leave", R"("onClick": "OnLeft")"), AButton("Path", R"("onClick": "..:OnPressed")"),
              AButton("Typo", R"("onClick": "OnChoosen")")));
  // Typo covers Path, so a tap could not reach it and the click is sent as a message. The
  // handler's path goes up to the parent, which is the root with the probe.
  Get<Button>("Path").Owner().SendMessage("OnClick");
  EXPECT_THAT(TakeCalls(), ElementsAre("pressed"));
  Tap(MIDDLE);
  EXPECT_THAT(TakeErrors(), OneWith("OnChoosen"));

  // Lifts Leave above the other two, so that the tap lands on it.
  Get<Widget>("Leave").SetDepth(1);
  Tap(MIDDLE);
  EXPECT_FALSE(Scene::FindObject("UI"));
}

TEST_F(PointerTest, AScrollViewClipsItsContentAndTakesDragsFromItsButtons) {
  Load(Format(
      R"({{"name": "Window", "components": {{"Widget": {{"size": [200, 80]}}, "ScrollView": {{"content": "List"}}}},
                  "children": [{{"name": "List", "components": {{"Widget": {{"size": [200, 300]}}}}, "children": [{}]}}]}})",
      AButton("Row")));
  // Row reaches 50 up from the middle but the window only 40, so at 45 it is clipped.
  EXPECT_FALSE(UI::WidgetAt(MIDDLE + Vector2(0, 45)));
  Tap(MIDDLE);
  EXPECT_THAT(TakeCalls(), ElementsAre("Row"));

  Drag(MIDDLE, MIDDLE + Vector2(30, 30));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The finger lifts while still over Row, yet the drag takes the click away. The list is as wide
  // as the window, so it moves up and not sideways.
  EXPECT_THAT(Get<Widget>("List").Owner().LocalPosition(), IsNear(Vector3(0, 30, 0), 0.01f));
  Drag(MIDDLE, MIDDLE + Vector2(0, 300));
  // The list stops where its end meets the window's: (300 - 80) / 2 = 110.
  EXPECT_THAT(Get<Widget>("List").Owner().LocalPosition(), IsNear(Vector3(0, 110, 0), 0.01f));
}

TEST_F(PointerTest, ADragObjectStaysUnderTheFingerWhileEnabled) {
  // Two pixels make a unit here, so a drag of 220 pixels must move the knob by 110 units; taking
  // pixels for units would carry it twice too far.
  Engine::Current().SetSize(2560, 1440);
  Load(R"({"name": "Knob", "components": {"Widget": {"size": [50, 50]}, "DragObject": {}}})");
  Drag({1280, 720}, {1500, 600});
  EXPECT_THAT(Get<Widget>("Knob").ScreenRect().Center(), IsNear(Vector2(1500, 600), 0.01f));
  Get<DragObject>("Knob").SetEnabled(false);
  Drag({1500, 600}, {1280, 720});
  EXPECT_THAT(Get<Widget>("Knob").ScreenRect().Center(), IsNear(Vector2(1500, 600), 0.01f));
}

}  // namespace
