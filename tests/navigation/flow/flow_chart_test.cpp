#include "navigation/flow/flow_chart.h"

#include <map>

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "core/util/on_gui_forwarder.h"
#include "platform/base/error.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"
#include "platform/time/time.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

JsonNode Json(std::string_view value) { return Extensions::LoadJson(Format("{{\"it\": {}}}", value)).Find("it"); }

// Writes "priority:previous>current" into a shared journal.
struct Handler : Trackable, ILocationHandler {
  Handler(int ownPriority, std::vector<std::string>& sharedJournal) : priority(ownPriority), journal(sharedJournal) {}

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName, const JsonNode&,
                      const JsonNode&) override {
    journal.push_back(Format("{}:{}>{}", priority, previous, current));
    lastLink = linkName;
    if (react) react(current);
  }
  int locationChangePriority() const override { return priority; }

  int priority;
  std::vector<std::string>& journal;
  std::string lastLink;
  std::function<void(std::string& current)> react;
};

class FlowChartTest : public RunTest, public IFlowManager {
 protected:
  // The document's members, which must include the location "A".
  void Start(std::string_view members) {
    chart.emplace("Test", Json(Format("{{\"StartLocation\": \"A\", {}}}", members)), this);
    chart->SetStartLocation();
  }

  // Follows the links, and gives the history followed by the current location: "A B|B".
  std::string After(std::string_view links = "") {
    for (const std::string& link : Text::Split(links, ' ')) {
      if (!link.empty()) chart->FollowLink(link);
    }
    return Text::Join(chart->History(), " ") + "|" + chart->_pCurrentLocation();
  }

  JsonNode FindFlowData(const std::string& flowId) const override {
    return subFlows.contains(flowId) ? Json(subFlows.at(flowId)) : nullptr;
  }

  std::map<std::string, std::string> subFlows;
  std::optional<FlowChart> chart;
  std::vector<std::string> journal;
};

TEST_F(FlowChartTest, LinksAreSearchedLocallyThenInEachGlobalLevelThenAsWildcards) {
  subFlows["inner"] = R"({"StartLocation": "S", "Global": {"links": [{"link": "near", "location": "X"}]},
      "S": {"links": [{"link": "*", "location": "X"}, {"link": "*", "location": "Y"}, {"link": "own", "location": "Z"}]},
      "X": {"n": 1}, "Y": {"n": 1}, "Z": {"n": 1}})";
  const auto target = [&](std::string_view globalLinks, std::string_view link) {
    Start(Format(R"("Global": {{"links": {}}}, "A": {{"flow": {{"subflow": "inner"}}}}, "X": {{}})", globalLinks));
    After(link);
    return chart->_pCurrentLocation();
  };
  const auto named = R"([{"link": "own", "location": "X"}, {"link": "near", "location": "X"},
                         {"link": "far", "location": "X"}])";
  EXPECT_EQ(target(named, "own"), "A.Z");
  EXPECT_EQ(target(named, "near"), "A.X");
  EXPECT_EQ(target(named, "far"), "X");
  EXPECT_EQ(target(named, "other"), "A.Y");
  EXPECT_EQ(target(R"([{"link": "*", "location": "X"}])", "other"), "X");
}

TEST_F(FlowChartTest, TargetFormsMoveThroughTheHistory) {
  const std::pair<const char*, const char*> cases[] = {{"b c back", "A B|B"},    {"b c home", "A|A"},
                                                       {"b c <<", "A B|B"},      {"b nowhere", "A B|B"},
                                                       {"b <<", "A|A"},          {"b mark c pop", "A B C C B|B"},
                                                       {"b forget", "A C|C"},    {"b c clear", "B|B"},
                                                       {"b c reset", "A B C|C"}, {"b c b once", "A C B C|C"}};
  for (const auto& [links, expected] : cases) {
    Start(R"("A": {"n": 1}, "B": {"links": [{"link": "<<", "location": "!"}]}, "C": {},
      "Global": {"links": [{"link": "b", "location": "B"}, {"link": "c", "location": "C"},
        {"link": "back", "location": ".."}, {"link": "home", "location": "..A"}, {"link": "nowhere", "location": "!"},
        {"link": "mark", "location": "C", "flow": {"bookmark": true}}, {"link": "pop", "location": "*"},
        {"link": "forget", "location": "C", "flow": {"removeUsFromStack": true, "followLink": "b"}},
        {"link": "clear", "location": "B", "flow": {"clearHistory": true}},
        {"link": "reset", "location": "C", "flow": {"clearHistory": ["A", 5, "B"]}},
        {"link": "once", "location": "C", "flow": {"forgetThisLocationPrevious": true}}]})");
    EXPECT_EQ(After(links), expected) << links;
  }
}

TEST_F(FlowChartTest, LinksThatFailSaySoAndLeaveAFlowThatWorks) {
  Start(R"("A": {"links": "none", "flow": 3}, "B": {}, "Text": "no location",
    "Global": {"links": [7, {"link": "b", "location": "B"}, {"link": "lost", "location": "..Z"},
      {"link": "pop", "location": "*"}, {"link": "unknown", "location": "Text"}]})");
  EXPECT_EQ(After("<< other"), "A|A");
  EXPECT_THAT(TakeErrors(), ElementsAre("[FlowChart:Test] No previous location to go back to!"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[FlowChart:Test] From location 'A', cannot follow unknown link: other"));
  EXPECT_EQ(After("b lost"), "A B|B");
  EXPECT_THAT(TakeErrors(), OneWith("Can not go back to location 'Z'"));
  EXPECT_EQ(After("pop"), "A B|B");
  EXPECT_THAT(TakeErrors(), OneWith("there is no pushed location"));
  EXPECT_EQ(After("unknown"), "A B|Text");
  EXPECT_THAT(TakeErrors(), OneWith("No data for Text"));
  EXPECT_EQ(After("b"), "A B B|B");
  TakeErrors();
}

TEST_F(FlowChartTest, ConditionsAndSwitchesChooseTheTarget) {
  const struct {
    const char *link, *target, *error = nullptr;
  } cases[] = {
      {R"("conditionalLink": {"condition": "yes", "locationTrue": "B", "locationFalse": "C"})", "B"},
      {R"("conditionalLink": {"condition": "unset", "locationTrue": "B", "locationFalse": "C"})", "C"},
      {R"("conditionalLink": {"conditionExp": 1, "locationTrue": "B", "locationFalse": "C"})", "A"},
      {R"("conditionalLink": {"conditionExp": true, "locationTrue":
            {"conditionalLink": {"condition": "unset", "locationFalse":
              {"switchLink": {"switchVar": "n", "locationCase_3": "C"}}}}})",
       "C"},
      {R"("conditionalLink": {"condition": "yes", "locationTrue": 4})", "A", "Unsupported location data type: Int"},
      {R"("switchLink": {"switchVar": "n", "locationCase_3": {"gotoCase": "x"}, "locationCase_x": "B"})", "B"},
      {R"("switchLink": {"switchVar": "unset", "locationCase_3": "B", "locationDefault": "C"})", "C"},
      {R"("switchLink": {"locationDefault": "C"})", "A", "Missing or invalid switch variable"},
      {R"("switchLink": {"switchVar": "n", "locationCase_3": {"gotoCase": 3}})", "A", "circles"},
      {R"("switchLink": {"switchVar": "n", "locationDefault": {"gotoCase": 9}})", "A", "circles"},
      {R"("mobile": "B", "location": "C")", "B"}};
  for (const auto& [link, target, error] : cases) {
    SCOPED_TRACE(link);
    Start(Format(R"("A": {{"links": [{{"link": "go", {}}}]}}, "B": {{}}, "C": {{}})", link));
    chart->SetFlowCondition("yes", true);
    chart->SetFlowVariable("n", JsonNode(3));
    EXPECT_EQ(chart->FollowLink("go"), target != std::string("A"));
    EXPECT_EQ(chart->_pCurrentLocation(), target);
    if (error) {
      EXPECT_THAT(TakeErrors(), OneWith(error));
    }
  }
}

TEST_F(FlowChartTest, TheOldBehaviourReachesGlobalLinksOnlyOnRequest) {
  Start(R"("A": {"links": [{"link": "near", "location": "B"}]}, "B": {}, "C": {},
    "Global": {"links": [{"link": "near", "location": "C", "preferLocal": true}, {"link": "far", "location": "C"}]})");
  EXPECT_FALSE(chart->FollowGlobalLink("far"));
  EXPECT_THAT(TakeErrors(), OneWith("FollowGlobalLink is unsupported"));
  chart->_pIsOldGlobalLinkBehaviour(true);
  EXPECT_FALSE(chart->FollowLink("far"));
  EXPECT_TRUE(chart->FollowGlobalLink("near"));
  EXPECT_TRUE(chart->FollowGlobalLink("far"));
  EXPECT_EQ(After(), "A B C|C");
}

TEST_F(FlowChartTest, ExpressionsNeedExactTypes) {
  Start(R"("A": {})");
  chart->SetFlowVariable("two", JsonNode(2));
  const struct {
    const char *name, *args, *result;
  } cases[] = {{"and", "[true, true]", "True"},
               {"AND", "[false, 5]", "False"},
               {"AND", "[true, 5]", ""},
               {"AND", "[]", ""},
               {"OR", "[false, true, 5]", "True"},
               {"NOT", R"([{"type": "condition", "name": "unset"}])", "True"},
               {"NOT", "[true, true]", ""},
               {"LTI", R"([{"type": "VARIABLE", "name": "two"}, 3])", "True"},
               {"LEI", "[4, 3]", "False"},
               {"EQI", "[3, 3.0]", ""},
               {"EQF", "[1.0, 1.00000001]", "True"},
               {"GEF", "[1.5, 1.5]", "True"},
               {"GTF", "[1.5, 1.5]", "False"},
               {"NES", R"(["a", "A"])", "True"},
               {"LTS", R"(["a", "b"])", ""}};
  for (const auto& [name, args, result] : cases) {
    const JsonNode call = Json(Format(R"({{"type": "Function", "name": "{}", "args": {}}})", name, args));
    EXPECT_EQ(chart->EvaluateFlowExpression(call).ToString(), result) << name << args;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Unhandled flow function: LTS"));
}

TEST_F(FlowChartTest, AReferenceReplacesItsWholeTextInACopy) {
  Start(R"("A": {"texts": ["Menu?mode=[ mode ]", "[none]", "[gone]", "[]", "end[", "[open"]})");
  const JsonNode before = chart->_pCurrentLocationData();
  chart->HandleExternalFlowControl(Json(R"({"setFlowVariable": [{"key": "mode", "value": [1]}, {"key": "none"}]})"));
  EXPECT_EQ(Extensions::SafeToJson(chart->_pCurrentLocationData().Find("texts")),
            R"([[1],"null variable 'none'","missing variable 'gone'","[]","end[","[open"])");
  EXPECT_EQ(before.Find("texts").At(0).AsString(), "missing variable 'mode'");
  chart->_pFlowVarSuffix("");
  EXPECT_EQ(chart->ParseFlowVariableId("[open"), "open");
}

TEST_F(FlowChartTest, HandlersAreToldByPriorityAndAgainAfterARedirect) {
  Start(R"("A": {}, "B": {}, "C": {})");
  Handler low(-1, journal), high(9, journal), middle(1, journal), rival(1, journal);
  for (Handler* handler : {&low, &high, &middle, &middle, &rival}) chart->AddLocationChangeHandler(handler);
  EXPECT_THAT(TakeErrors(), OneWith("Cannot add handler with priority 1"));

  middle.react = [](std::string& current) { current = current == "B" ? "C" : "Unknown"; };
  chart->_pCurrentLocation("B");
  EXPECT_THAT(journal, ElementsAre("9:A>B", "1:A>B", "9:A>C", "1:A>C", "-1:A>C"));
  EXPECT_THAT(TakeErrors(), OneWith("unknown location [Unknown], reverting to [C]"));
  EXPECT_EQ(After(), "A C|C");
  EXPECT_EQ(low.lastLink, "Test.CurrentLocation");
}

TEST_F(FlowChartTest, HandlersMayLeaveOrRaiseWhileBeingTold) {
  Start(R"("A": {}, "B": {})");
  Handler high(3, journal), low(1, journal);
  auto middle = std::make_unique<Handler>(2, journal);
  for (Handler* handler : {&high, middle.get(), &low}) chart->AddLocationChangeHandler(handler);

  high.react = [](std::string&) { throw Error("broken"); };
  EXPECT_THROW(chart->RehandleCurrentLocation(), Error);
  journal.clear();
  high.react = [&](std::string&) {
    chart->RemoveLocationChangeHandler(high);
    middle.reset();
  };
  chart->_pCurrentLocation("B");
  EXPECT_THAT(journal, ElementsAre("3:A>B", "1:A>B"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(FlowChartTest, CyclesAreStoppedWithAnError) {
  subFlows["self"] = R"({"StartLocation": "S", "S": {"flow": {"subflow": "self"}}})";
  Handler restless(1, journal);
  restless.react = [](std::string& current) { current = current == "P" ? "Q" : current == "Q" ? "P" : current; };
  for (const char* block :
       {R"("followLink": "loop")", R"("passThru": "B")", R"("subflow": "self")", R"("passThru": "P")"}) {
    SCOPED_TRACE(block);
    Start(Format(R"("A": {{}}, "P": {{}}, "Q": {{}}, "B": {{"flow": {{{}}}}}, "Global": {{"links": [
      {{"link": "loop", "location": "B"}}, {{"link": "out", "location": "A"}}]}})",
                 block));
    chart->AddLocationChangeHandler(restless);
    After("loop");
    EXPECT_THAT(TakeErrors(), OneWith("circles"));
    EXPECT_THAT(After("out"), testing::EndsWith("A|A"));
  }
}

TEST_F(FlowChartTest, LocationsMoveOnByThemselves) {
  Start(R"("A": {"links": [{"link": "go", "location": "B"}]},
    "B": {"flow": {"followLink": "*"}, "links": [{"link": "go", "location": "C"}]},
    "C": {"flow": {"passThru": "D"}},
    "D": {"flow": {"followLink": {"link": "on", "forgetThisLocation": true}, "frameDelay": 9.0},
          "links": [{"link": "on", "location": "E"}]},
    "E": {"flow": {"followLink": "late", "frameDelay": 1.0}}, "F": {},
    "Global": {"links": [{"link": "late", "location": "F"}]})");
  chart->_pCoroutineHandler(Add<OnGUIForwarder>());
  EXPECT_EQ(After("go"), "A B E|E");

  chart->_pCurrentLocation("A");
  Time::SetScale(0.5f);
  StepFor(1.9);
  EXPECT_EQ(After(), "A B E A|A");
  StepFor(0.2);
  EXPECT_EQ(After(), "A B E A F|F");
}

TEST_F(FlowChartTest, SubFlowsAreEnteredAndLeft) {
  subFlows["intro"] = R"({"StartLocation": "One", "One": {"links": [{"link": "next", "location": "Two"}]},
    "Two": {"flow": {"clearHistory": true}, "links": [{"link": "done", "location": "^end"}]}})";
  const auto members = R"("A": {"n": 1}, "End": {},
    "Host": {"flow": {"subflow": "intro"}, "links": [{"link": "end", "location": "End"}]},
    "Late": {"flow": {"subflow": {"id": "intro", "start": "[level]"}}}, "Bad": {"flow": {"subflow": "unknown"}},
    "Global": {"links": [{"link": "in", "location": "Host"}, {"link": "bad", "location": "Bad"},
      {"link": "late", "location": "Late", "flow": {"setFlowVariable": {"key": "level", "value": "Two"}}}]})";
  const std::pair<const char*, const char*> cases[] = {
      {"in", "A Host.One|Host.One"},      {"in <<", "A|A"},
      {"in next", "A Host.Two|Host.Two"}, {"in next done", "A Host End|End"},
      {"late", "A Late.Two|Late.Two"},    {"bad", "A Bad|Bad"}};
  for (const auto& [links, expected] : cases) {
    Start(members);
    EXPECT_EQ(After(links), expected) << links;
  }
  EXPECT_THAT(TakeErrors(), OneWith("Bad or missing sub-flow data 'unknown'"));
}

TEST_F(FlowChartTest, GoingBackClosesEverySubFlowThatOneChangeOpened) {
  subFlows["outer"] = R"({"StartLocation": "S", "S": {"flow": {"subflow": "inner"}}})";
  subFlows["inner"] = R"({"StartLocation": "T", "T": {"n": 1}})";
  Start(R"("A": {"links": [{"link": "in", "location": "Host"}, {"link": "clear", "location": "B"}]},
    "Host": {"flow": {"subflow": "outer"}}, "B": {"flow": {"clearHistory": true}})");
  EXPECT_EQ(After("in"), "A Host.S.T|Host.S.T");
  EXPECT_EQ(After("<< clear"), "B|B");
}

TEST_F(FlowChartTest, TheDebugViewShowsItsState) {
  Start(R"("A": {"flow": {"bookmark": true, "setFlowCondition": {"key": "ready", "value": true},
                          "setFlowVariable": {"key": "list", "value": [1, 2]}}})");
  Add<OnGUIForwarder>().onGUIFunctionToForwardTo = [&] { chart->DebugRender(); };
  Step(2);
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("A", "Bookmark:A", "ready:True", "list:[1,2]"));
}

}  // namespace
