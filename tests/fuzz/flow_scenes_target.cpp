// A flow document as the game runs it: the FlowFacade builds its chart from the text, the FlowSceneLoader loads the
// scenes that the locations name, and the ScreenFacade shows their screens. The facade lasts for the run, so each input
// has a run of its own. A location with the screen "ScreenBase" shows the one screen; the scenes are "castle", "garden"
// and "empty".

#include "core/data/json/json_access.h"
#include "core/services/facades.h"
#include "fuzz/flow_fuzzing.h"
#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "navigation/flow/flow_facade.h"
#include "platform/content/scene_load.h"
#include "platform/text/format.h"

namespace {

constexpr int MOST_FOLLOWS = 16;
constexpr char CHECK_LOCATION[] = "FuzzCheckLocation";

constexpr char FIRST_SCENE[] = R"({"objects": [
  {"name": "UI", "components": {"WidgetRoot": {}}, "children": [{"name": "Screens", "components": {"ScreenFacade": {}}}]},
  {"name": "Loader", "components": {"ScreenLoader": {"screensToLoad": [{"screenBase": "@Menu"}]}}},
  {"name": "Flow", "components": {
    "FlowFacade": {"flowSourceData": "flow", "initDepends": ["/Loader"],
                   "subFlowSources": [{"flowId": "self", "flowSrc": "flow"}]},
    "FlowSceneLoader": {"defaultLoadingLocation": "Loading", "emptyScene": "empty", "checkSceneInitialization": true}}}]})";

void Prepare(FuzzRun& run) {
  for (const char* name : {"castle", "garden", "empty"}) {
    run.content.Write(Format("scenes/{}.json", name), Format(R"({{"objects": [{{"name": "{}"}}]}})", name));
  }
  run.content.Write("scenes/fuzz_flow_scenes.json", FIRST_SCENE);
  run.content.Write("templates/Menu.json",
                    R"({"name": "Menu", "components": {"Panel": {}, "Widget": {}, "ScreenBase": {}}})");
}

}  // namespace

std::string FuzzFlowScenes(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  static const int prepared = (Prepare(run), 0);
  (void)prepared;
  run.content.Write("texts/flow.json", input);
  run.Restart();
  FuzzCheck(SceneLoad::Now("fuzz_flow_scenes", LoadMode::ADDITIVE), "the first scene loads");
  run.Step(10);
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  FuzzCheck(flow && flow->_flowChart, "the flow starts");

  const std::vector<std::string> links = CollectLinks(Extensions::TryLoadJson(input), MOST_FOLLOWS);
  for (const std::string& link : links) {
    flow->FollowLink(link);
    run.Step(10);
  }
  run.Step(120);  // for delayed links, loads and transitions

  // Whatever the document did, the flow still moves.
  flow->ManualChangeLocation(CHECK_LOCATION, "", nullptr);
  run.Step(120);
  FuzzCheck(flow->CurrentLocation() == CHECK_LOCATION, "the flow still changes location", flow->CurrentLocation());

  return DistinctErrors(run.TakeErrors(), CHECK_LOCATION);
}
