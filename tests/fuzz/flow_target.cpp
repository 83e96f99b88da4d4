// A flow document, as the FlowFacade builds its chart from one: the chart starts, and then follows every link that the
// document names, going back now and then, with a handler that reads each location's data as a screen would.

#include <algorithm>

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "core/util/on_gui_forwarder.h"
#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "navigation/flow/flow_chart.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"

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

void CollectLinks(const JsonNode& node, std::vector<std::string>& links, int depth = 0) {
  if (depth > 32 || std::ssize(links) >= MOST_FOLLOWS) return;
  if (node.Is(JsonType::Object)) {
    for (const auto& [key, member] : node.Members()) {
      if (key == "link" && member.Is(JsonType::String)) links.push_back(member.AsString());
      CollectLinks(member, links, depth + 1);
    }
  } else if (node.Is(JsonType::Array)) {
    for (const JsonNode& element : node.Elements()) CollectLinks(element, links, depth + 1);
  }
}

}  // namespace

std::string FuzzFlow(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  SelfNamingManager manager;
  manager.text = input;
  const JsonNode document = Extensions::LoadJsonOrLog(input);
  std::vector<std::string> links;
  CollectLinks(document, links);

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
  std::vector<std::string> errors = run.TakeErrors();
  std::erase_if(errors, [](const std::string& error) { return Text::Contains(error, CHECK_LOCATION); });
  std::ranges::sort(errors);
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  return Text::Join(errors, "\n");
}
