/*
 * Checks the parts that screens are made of, without a flow: transitions and the time they impose
 * on their screen, input requests, ways to hide an element, toggles, localised labels and the page
 * of terms. Most tests set up a small scene or a single component, drive it directly and read the
 * result from the widgets, the displayed texts or the log. The transition tests go through Build
 * first, which loads their scene and fills the handles that they share.
 */
#include "core/data/localisation/localisation_facade.h"
#include "navigation/screens/screen_base.h"
#include "navigation/screens/screen_button.h"
#include "navigation/screens/screen_object_transition_widget.h"
#include "navigation/screens/terms_and_conditions_facade.h"
#include "navigation/screens/toggle_button.h"
#include "navigation/screens/velto_quib_localize.h"
#include "platform/engine/application.h"
#include "platform/gui/gui.h"
#include "platform/ui/drag_object.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class TransitionTest : public RunTest {
 protected:
  // The tinted widget is on a child of the object that moves.
  void Build(std::string_view propertySets) {
    // The sets are put between the brackets of a list, so the text may hold several objects with
    // commas between them, or nothing for a widget without sets. Marker has to stay a sibling of
    // Mover, as a test reaches it by the path "../Marker".
    LoadScene(Format(R"([{{"name": "Screen", "components": {{"ScreenBase": {{}}}}, "children": [
      {{"name": "Marker", "position": [0, 40, 0]}},
      {{"name": "Mover", "components": {{"ScreenObjectTransitionWidget": {{"propertySets": [{}]}}}},
        "children": [{{"name": "Face", "components": {{"Widget": {{}}}}}}]}}]}}])",
                     propertySets));
    screen = Get<ScreenBase>("Screen");
    mover = Get<ScreenObjectTransitionWidget>("Mover");
    face = Get<Widget>("Face");
    Step();
  }

  Handle<ScreenBase> screen;
  Handle<ScreenObjectTransitionWidget> mover;
  Handle<Widget> face;
};

TEST_F(TransitionTest, EachChannelKeepsItsOwnTimeAndTheScreenWaitsForTheLast) {
  Build(R"({"adjustsColorIn": true, "colorInDelay": 0.2,
            "adjustsPositionIn": true, "positionInDuration": 0.6, "onScreenLocalPosStart": [0, 100, 0],
            "onScreenLocalTransformEnd": "../Marker",
            "adjustsScaleIn": true, "scaleInDelay": 0.4, "scaleInDuration": 0, "onScreenLocalScaleEnd": [2, 2, 2]})");
  bool isShown = false;
  screen->_pOnShowComplete().Add([&] { isShown = true; });
  // Comes on top of the 0.2 s in the set, so the colour starts at 0.3 s.
  mover->SetAllAdditionalDelayColorIn(0.1f);
  screen->ShowScreen(false);
  // The start values apply at once, before the delay has passed; otherwise the face would flash up
  // first.
  EXPECT_EQ(face->Alpha(), 0);

  // The position is halfway through its 0.6 s, so y = 100 + (40 - 100) * 0.5 = 70. The scale waits
  // for its delay of 0.4 s and stays at its start value until then.
  StepFor(0.3);
  EXPECT_THAT(mover->Owner().LocalPosition(), IsNear(Vector3(0, 70, 0), 0.01f));
  EXPECT_EQ(mover->Owner().LocalScale(), Vector3(0));
  EXPECT_EQ(CountAllocations([&] { StepFor(0.45); }), 0u);
  // At 0.75 s the colour has run for 0.45 s and reached 0.9, so it needs 0.5 s and ends at 0.8 s.
  // It is the last channel to finish, so the screen is not yet complete here but is at 0.85 s.
  EXPECT_NEAR(face->Alpha(), 0.9f, 0.001f);
  EXPECT_FALSE(isShown);

  StepFor(0.1);
  EXPECT_TRUE(isShown);
  EXPECT_EQ(mover->_pTweenType(), ScreenObjectTransitionWidget::TweenType::IDLE);
  // The face has no offset of its own, so it ends up where Mover does, at the marker and not at
  // the origin.
  EXPECT_THAT(face->Owner().Position(), IsNear(Vector3(0, 40, 0)));
  EXPECT_THAT(face->Owner().WorldScale(), IsNear(Vector3(2)));
}

TEST_F(TransitionTest, ExitsUseTheChosenSetAndCompleteTogether) {
  Build(R"({"setName": "Default"}, {"setName": "Slow", "adjustsScaleOut": true, "scaleOutDuration": 1})");
  screen->ShowScreen(false);
  int completions = 0;
  // No frame passes before the second exit, so this callback is still waiting when the longer exit
  // begins, and both are called at the end of that one.
  EXPECT_EQ(screen->ExitScreen([&] { ++completions; }, 0), 0);
  EXPECT_EQ(face->Alpha(), 0);

  screen->TryChangeWidgetSets(screen->Owner(), "Slow");
  // A name that no set has leaves the choice as it was, so Slow still decides the time.
  screen->TryChangeWidgetSets(screen->Owner(), "Unknown");
  EXPECT_EQ(screen->getExitTime(), 1);
  // The result is the time of the set plus the delay given: 1 + 0.5 = 1.5. The steps below look
  // just before that, at 1.45 s, and just after it, at 1.55 s.
  EXPECT_EQ(screen->ExitScreen([&] { ++completions; }, 0.5f), 1.5f);
  StepFor(1.45);
  EXPECT_EQ(completions, 0);
  StepFor(0.1);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(screen->_pIsShowing() || screen->Owner().IsActive());
}

// Such a widget is reported, but it must not count as tweening, or its screen would wait for an
// end that does not come.
TEST_F(TransitionTest, AWidgetWithoutSetsIsLeftOut) {
  Build("");
  screen->ShowScreen(false);
  mover->TweenOut(false);
  Step();
  EXPECT_FALSE(screen->_pIsTweening());
  EXPECT_THAT(TakeWarnings(), Contains("Widget has no property sets: Mover"));
}

using ScreenPartsTest = RunTest;

TEST_F(ScreenPartsTest, ColoursBlendInEqualBands) {
  using namespace Colors;
  const Color six[] = {RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA};
  const std::pair<float, Color> cases[] = {
      {-1, RED}, {0.25f, {0, 0.5f, 0.5f}}, {0.5f, YELLOW}, {0.95f, {1, 0, 0.3f}}, {1, WHITE}, {NAN, WHITE}};
  for (const auto& [progress, expected] : cases) {
    EXPECT_THAT(ScreenBase::getColourFromArray(six, progress).ToVector(), IsNear(expected.ToVector())) << progress;
  }
  // A single colour has nothing to blend with and gives WHITE, even at the very start.
  EXPECT_EQ(ScreenBase::getColourFromArray({six, 1}, 0), WHITE);
}

TEST_F(ScreenPartsTest, CamelCaseIsSplitByCodePoints) {
  // The umlauts take two bytes each in UTF-8, so going by bytes would miss the capital Ä and the
  // first letter to be raised. A digit starts a word of its own.
  EXPECT_EQ(ScreenBase::formatCamelCaseForDebug("überGrünÄpfel2"), "Über Grün Äpfel 2");
  EXPECT_EQ(ScreenBase::formatCamelCaseForDebug(""), "");
}

TEST_F(ScreenPartsTest, InputFollowsTheRequestsOnEveryKindOfElement) {
  // Hidden is inactive, so the screen has to look for its elements among inactive children too.
  // Otherwise the button would be usable on its return despite the request.
  LoadScene(R"([{"name": "Screen", "components": {"ScreenBase": {}}, "children": [
    {"name": "Hidden", "active": false, "components": {"Button": {}}},
    {"name": "List", "components": {"DragObject": {}}}, {"name": "View", "components": {"ScrollView": {}}}]}])");
  ScreenBase& screen = Get<ScreenBase>("Screen");
  const Handle<Button> button = screen.Owner().Find("Hidden")->GetComponent<Button>();
  const auto states = [&] {
    return std::tuple(button->IsUsable(), Get<DragObject>("List").IsEnabled(), Get<ScrollView>("View").IsEnabled());
  };
  BooleanStateRequests::Context first, second, tutorial;
  screen.RequestDisableInput(true, first);
  screen.RequestDisableInput(true, second);
  // Requests are kept per context: the first one is withdrawn, but the second still holds the
  // input off.
  screen.RequestDisableInput(false, first);
  EXPECT_EQ(states(), std::tuple(false, false, false));
  // The scene gave this object just a Button, so the ScreenButton has been added to it since. A
  // demand outranks the requests of the screen, but for this one button.
  button->GetComponent<ScreenButton>()->DemandEnableInput(true, tutorial);
  EXPECT_EQ(states(), std::tuple(true, false, false));
  screen.RequestDisableInput(false, second);
  EXPECT_EQ(states(), std::tuple(true, true, true));
}

// Asks to be seen again from within the hiding itself: switching the object off calls OnDisabled
// while the element is still handling the wish to hide.
class Contrary : public Component {
 protected:
  void OnDisabled() override { GetComponent<ScreenElementBase>()->_pWantVisibleSelf(true); }
};

TEST_F(ScreenPartsTest, ElementsHideByTheirMethod) {
  using Method = ScreenElementBase::EHideMethod;
  Widget& widget = Add<Widget>();
  // A value other than 1 shows that the old alpha is restored and not simply set to full.
  widget.SetAlpha(0.6f);
  auto& element = widget.Owner().AddComponent<ScreenElementBase>();
  const auto states = [&] { return std::tuple(widget.Alpha(), widget.IsEnabled(), widget.Owner().IsActive()); };
  // The states are alpha, enabled and active. Each method may change one of them and has to leave
  // the other two alone.
  const std::pair<Method, decltype(states())> cases[] = {{Method::NONE, {0.6f, true, true}},
                                                         {Method::ALPHA, {0, true, true}},
                                                         {Method::ENABLED, {0.6f, false, true}},
                                                         {Method::ACTIVE, {0.6f, true, false}}};
  for (const auto& [method, hidden] : cases) {
    element._pHideMethod(method);
    element._pWantVisibleSelf(false);
    EXPECT_EQ(states(), hidden);
    element._pWantVisibleSelf(true);
    EXPECT_EQ(states(), std::tuple(0.6f, true, true));
  }

  // The loop ended with ACTIVE, so hiding switches the object off and calls Contrary. The wish
  // made last wins, though it came in the middle of carrying out the first.
  widget.Owner().AddComponent<Contrary>();
  element._pWantVisibleSelf(false);
  EXPECT_TRUE(element._pIsVisible());
}

TEST_F(ScreenPartsTest, TogglesExcludeTheRestOfTheirSet) {
  LoadScene(R"([{"name": "UI", "components": {"WidgetRoot": {}}, "children": [
    {"name": "On", "components": {"Widget": {}, "ToggleButton": {"selectedByDefault": true}}},
    {"name": "Gone", "components": {"ToggleButton": {}}},
    {"name": "Other", "components": {"ToggleButton": {"setName": "other"}}},
    {"name": "Off", "components": {"Widget": {"size": [100, 100]},
                                   "ToggleButton": {"onClick": ["../Other:OnClick"], "unselectedHover": "#FF0000"}}}]}])");
  // Gone was in the same set as On and Off, so it has to leave that set when it is destroyed, or
  // selecting Off below would reach a dead toggle.
  Scene::FindObject("Gone")->DestroyNow();
  ToggleButton& off = Get<ToggleButton>("Off");
  off._pEnabled(false);
  // The hover is remembered although the toggle is disabled, and its tint appears once it is
  // enabled again. The tap in between is dropped and not made up for later.
  off.OnHover(true);
  Tap(Display::Area().Center());
  EXPECT_FALSE(off.IsSelected());
  off._pEnabled(true);
  EXPECT_EQ(Get<Widget>("Off").Tint(), Colors::RED);

  Tap(Display::Area().Center());
  // Off also calls OnClick on Other, which belongs to a different set, so both can be selected at
  // once. On shares the set of Off and loses its selection.
  EXPECT_TRUE(off.IsSelected() && Get<ToggleButton>("Other").IsSelected());
  EXPECT_EQ(Get<Widget>("On").Tint(), Colors::GREY);
}

TEST_F(ScreenPartsTest, LabelsAreLocalisedWheneverTheyAreEnabled) {
  content.Write("texts/localisation.json",
                R"({"localisation": {"Languages": {"list": "EN|DE"}, "Play": {"EN": "Play!", "DE": "Los!"}}})");
  // The two objects list their components in opposite orders, so the label has to be found
  // whichever of them comes first.
  LoadScene(R"([{"name": "Known", "components": {"VeltoQuibLocalize": {"key": "Play"}, "Label": {}}},
                {"name": "Unknown", "components": {"Label": {}, "VeltoQuibLocalize": {"key": "No.Such"}}}])");
  Label& label = Get<Label>("Known");
  LocalisationFacade::Instance().language("DE");
  // A new language does not reach labels that are already enabled. Switching the object off and on
  // is what fetches the text again.
  EXPECT_EQ(label.GetText(), "Play!");
  label.Owner().SetActive(false);
  label.Owner().SetActive(true);
  EXPECT_EQ(label.GetText(), "Los!");
  // A key without an entry is shown as it is, so that a missing text can be seen on the screen.
  EXPECT_EQ(Get<Label>("Unknown").GetText(), "No.Such");

  Add<VeltoQuibLocalize>();
  EXPECT_THAT(TakeErrors(), OneWith("has no label"));
}

TEST_F(ScreenPartsTest, TheTermsPageShowsItsEntriesUntilItsButtonIsTapped) {
  content.Write("texts/localisation.json", R"({"localisation": {"Languages": {"list": "EN"}, "TermsAndConditions": {
    "Back": {"EN": "Close"}, "TermsOfUse_01": {"EN": "One"}, "TermsOfUse_02": {"EN": "Two"},
    "TermsOfUse_04": {"EN": "After a gap"}}}})");
  auto& terms = Add<TermsAndConditionsFacade>();
  terms.showPage();
  // A second call while the page is open must not open another, hence the single match below.
  terms.showPage();
  Step(2);
  // Entries are read by their number from 01 until one is missing. There is no 03, so 04 is not
  // shown although it exists.
  EXPECT_THAT(Gui::ShownTexts(), Contains("One \n\nTwo").Times(1));
  const Rect button = Gui::FindText("Close").value();
  // The button is centred across the display, at a tenth of its height.
  EXPECT_THAT(button.Center(), IsNear(Display::Size() * Vector2(0.5f, 0.1f), 0.5f));

  Tap(button.Center());
  EXPECT_FALSE(Scene::FindObject("TermsAndConditionsPage"));
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
}

// A text for the button is not enough: without a first entry there is a warning, and no page is
// left that the player would have to close.
TEST_F(ScreenPartsTest, ThereIsNoTermsPageWithoutTerms) {
  content.Write("texts/localisation.json", R"({"localisation": {"TermsAndConditions": {"Back": {"EN": "Close"}}}})");
  Add<TermsAndConditionsFacade>().showPage();
  EXPECT_THAT(TakeWarnings(), OneWith("Unable to find localised text neuron"));
  EXPECT_FALSE(Scene::FindObject("TermsAndConditionsPage"));
}

}  // namespace
