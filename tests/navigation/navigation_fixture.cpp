/*
 * Builds the content that the navigation tests run on: a template for each probe screen, three
 * scenes with one object each and an empty sub-flow are written in the constructor, and Start then
 * loads a first scene around the flow document of the test. This order matters, because the loader
 * in that scene refers to the templates by name. Afterwards tests act through taps and links and
 * read the state back as names joined by spaces, so that one string comparison covers both the
 * members and their order.
 */
#include "navigation/navigation_fixture.h"

#include "platform/reflect/type_of.h"
#include "platform/text/text.h"
#include "platform/ui/widget.h"

namespace {

class TitleProbe : public ProbeScreen {};
class HudProbe : public ProbeScreen {};
class PauseProbe : public ProbeScreen {};
class PopupProbe : public ProbeScreen {};
class PageProbe : public ProbeScreen {};
class BlockerProbe : public ProbeScreen {};

// The plans in the constructor fill this by position, so reordering the fields changes their
// meaning. Trailing fields may be left out.
struct ScreenPlan {
  std::string name;
  std::string type;
  float fadeTime = 0;
  std::vector<std::string> buttons{};
  int depth = 0;
  // JSON members without the braces around them, pasted as they are into the screen's component.
  std::string settings{};
};

// A fade time of 0 leaves the transition widget out altogether, so such a screen has nothing to
// wait for when it comes or goes.
std::string TemplateOf(const ScreenPlan& plan) {
  const std::string fade = Format(R"(, "ScreenObjectTransitionWidget": {{"propertySets": [{{"adjustsColorIn": true,
      "adjustsColorOut": true, "colorInDuration": {0}, "colorOutDuration": {0}}}]}})",
                                  plan.fadeTime);
  std::vector<std::string> buttons;
  for (const std::string& name : plan.buttons) {
    // The position comes from the number of buttons built so far: the first is at x = 0 and the
    // second at x = 200, which leaves a gap of 100 between widgets 100 wide. The depth shifts y,
    // so Resume on Pause (depth 1, y = 100) does not lie over the buttons of the Hud at y = 0, and
    // a tap meets the intended one.
    buttons.push_back(Format(R"({{"name": "{}", "position": [{}, {}, 0], "components": {{
        "Widget": {{"size": [100, 50]}}, "Button": {{"onClick": "OnButton"}}{}}}}})",
                             name, buttons.size() * 200, plan.depth * 100,
                             name == "Resume" ? R"(, "ScreenButton": {"isBackButton": true})" : ""));
  }
  return Format(R"({{"name": "{}", "children": [{}], "components": {{
      "Panel": {{"depth": {}}}, "Widget": {{}}, "{}": {{{}}}{}}}}})",
                plan.name, Text::Join(buttons, ","), plan.depth, plan.type, plan.settings,
                plan.fadeTime > 0 ? fade : "");
}

}  // namespace

void ProbeScreen::OnShowScreen() {
  // A missing argument is noted as an empty string, so the length of the list is also the number
  // of times the screen was shown.
  shows.push_back(Facades<ScreenFacade>::Instance()->GetShowScreenFlowArg("mode").value_or(""));
  // Comes last because the callback may move the flow on from in here, and this showing has to be
  // noted before that.
  if (onShow) onShow();
}

NavigationFixture::NavigationFixture() {
  // The templates name their components by type, so the types have to be known before a template
  // is loaded.
  Types::Register<ProbeScreen, TitleProbe, HudProbe, PauseProbe, PopupProbe, PageProbe, LoadingProbeScreen,
                  BlockerProbe>();
  const ScreenPlan plans[] = {
      {"Title", "TitleProbe", 0.5f, {"Play", "Options"}},
      {"Hud", "HudProbe", 0.2f, {"Pause", "Help"}, 0, R"("isFocusFade": true, "isDisableInputWhileUnfocused": true)"},
      {"Pause", "PauseProbe", 0.2f, {"Resume"}, 1, R"("isOverlay": true, "isDisableInputWhileExiting": true)"},
      {"Popup", "PopupProbe", 0, {}, 2, R"("isOverlay": true)"},
      {"Page", "PageProbe", 0, {"Next", "Done"}},
      {"Loading", "LoadingProbeScreen", 0.1f},
      {"Blocker", "BlockerProbe", 0.2f}};
  for (const ScreenPlan& plan : plans) content.Write(Format("templates/{}.json", plan.name), TemplateOf(plan));
  for (const char* name : {"castle", "garden", "empty"}) {
    content.Write(Format("scenes/{}.json", name), Format(R"({{"objects": [{{"name": "{}"}}]}})", name));
  }
  // Start names this source in its scene, so there has to be one. A test with a real sub-flow
  // overwrites it before it calls Start.
  content.Write("texts/help.json", "{}");
}

// The extra roots are put straight after the last one, so a text that is not empty must begin with
// a comma. The flow depends on the loader, as the start location needs its screens, and the null
// among the screens must not keep the later ones from loading.
void NavigationFixture::Start(std::string_view flowDocument, std::string_view moreRoots) {
  content.Write("texts/flow.json", flowDocument);
  LoadScene(Format("[{}{}]", R"(
    {"name": "UI", "components": {"WidgetRoot": {}}, "children": [
      {"name": "Screens", "components": {"ScreenFacade": {"touchBlockerScreenName": "BlockerProbe"}}}]},
    {"name": "Loader", "components": {"ScreenLoader": {"screensToLoad": [
      {"screenBase": "@Title"}, {"screenBase": "@Hud"}, {"screenBase": null}, {"screenBase": "@Pause"},
      {"screenBase": "@Popup"}, {"screenBase": "@Page"}, {"screenBase": "@Loading"}, {"screenBase": "@Blocker"}]}}},
    {"name": "Flow", "components": {
      "FlowFacade": {"flowSourceData": "flow", "initDepends": ["/Loader"],
                     "subFlowSources": [{"flowId": "help", "flowSrc": "help"}]},
      "FlowSceneLoader": {"defaultLoadingLocation": "Loading", "emptyScene": "empty", "checkSceneInitialization": true,
                          "isDebugSceneLoadBlocking": true},
      "BackButtonHandler": {}}})",
                   moreRoots));
  Settle();
}

void NavigationFixture::TapOn(std::string_view path) {
  // The path is that of the screen and its button, and must lead to an object with a Widget, as
  // nothing is checked on the way. The tap goes to a point on the display, so a button whose input
  // is off ignores it.
  Tap(Screens().Owner().Find(path)->GetComponent<Widget>()->ScreenRect().Center());
}

ProbeScreen& NavigationFixture::Screen(const std::string& name) {
  return *Screens().Owner().Find(name)->GetComponent<ProbeScreen>();
}

std::string NavigationFixture::Active() { return Text::Join(Screens().getNamesOfCurrentlyActiveScreens(), " "); }

std::string NavigationFixture::History() { return Text::Join(Flow()._flowChart->History(), " "); }
