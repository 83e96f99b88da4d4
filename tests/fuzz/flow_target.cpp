// A flow document, as the FlowFacade builds its chart from one: the chart starts, and then follows every link that the
// document names, going back now and then, with a handler that reads each location's data as a screen would.

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "core/util/on_gui_forwarder.h"
#include "fuzz/flow_fuzzing.h"
#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "navigation/flow/flow_chart.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr int MOST_FOLLOWS = 24;
constexpr char CHECK_LOCATION[] = "FuzzCheckLocation";

// Every sub-flow is the document itself, read afresh, as when a document names itself as a sub-flow.
struct SelfNamingManager : IFlowManager {
  JsonNode FindFlowData(const std::string&) const override { return Extensions::LoadJsonOrLog(text); }
  std::string text;
};

struct ReadingHandler : Trackable, ILocationHandler {
  void ChangeLocation(const std::string&, std::string&, const std::string&, const JsonNode& linkData,
                      const JsonNode& locationData) override {
    written += Extensions::PrettyPrint(linkData).size() + Extensions::PrettyPrint(locationData).size();
  }
  int locationChangePriority() const override { return 0; }
  size_t written = 0;
};

}  // namespace

std::string FuzzFlow(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  SelfNamingManager manager;
  manager.text = input;
  const JsonNode document = Extensions::LoadJsonOrLog(input);
  const std::vector<std::string> links = CollectLinks(document, MOST_FOLLOWS);

  SceneObject& host = SceneObject::Create("FlowHost");
  ReadingHandler handler;
  {
    FlowChart chart("Fuzz", document, &manager);
    chart._pCoroutineHandler(host.AddComponent<OnGUIForwarder>());
    chart.AddLocationChangeHandler(&handler);
    chart.SetStartLocation();
    for (size_t i = 0; i < links.size(); ++i) {
      chart.FollowLink(links[i]);
      if (i % 4 == 3) chart.GoBack();
      run.Step();
    }
    run.Step(30);  // for links that follow after a delay

    // Whatever the document did, the chart still moves.
    chart.AddLocation(CHECK_LOCATION, "", nullptr);
    FuzzCheck(chart._pCurrentLocation() == CHECK_LOCATION, "the chart still changes location");
  }
  host.DestroyNow();
  run.Step();
  return DistinctErrors(run.TakeErrors(), CHECK_LOCATION);
}
