#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "navigation/flow/flow_chart.h"
#include "platform/base/run_local.h"
#include "platform/content/text_resource.h"

// Owns the application's FlowChart, which it builds and starts as a start-up job, or by itself where there is no
// start-up queue. It lasts for the run, and is in Facades<FlowFacade> from the moment it has a chart.
class FlowFacade : public InitialisationObject, public IFlowManager {
 public:
  static constexpr char PLATFORM[] = "android";  // on every device: flow documents switch on it

  struct SubFlowSource {
    std::string _flowId;
    std::shared_ptr<TextResource> _flowSrc;

    VELTO_RECORD(SubFlowSource, _flowId, _flowSrc)
  };

  // These may be called at any time: what they are given waits until there is a chart.
  static void AddLocationHandler(Handle<ILocationHandler> handler);
  static void SetFlowVariable(const std::string& name, const JsonNode& value);
  static void SetFlowCondition(const std::string& name, FlowChart::DFlowConditionFunc func);
  static void SetFlowCondition(const std::string& name, bool value);

  // These pass on to the chart, and do nothing until there is one.
  bool FollowLink(const std::string& name) { return _flowChart && _flowChart->FollowLink(name); }
  bool FollowGlobalLink(const std::string& name) { return _flowChart && _flowChart->FollowGlobalLink(name); }
  bool HandleBackButtonPress() { return FollowLink("BackButton"); }
  bool GoBack() { return _flowChart && _flowChart->GoBack(); }
  bool ManualChangeLocation(const std::string& newLocation, const std::string& linkName, const JsonNode& linkData);
  std::string CurrentLocation() const { return _flowChart ? _flowChart->_pCurrentLocation() : ""; }
  void CurrentLocation(const std::string& location);
  void SetStartLocation();
  void RehandleCurrentLocation();
  void ForgetCurrentLocation();
  void ClearHistory(const std::string& initLocation);
  void AddLocationChangeTarget(Handle<ILocationHandler> target);
  void RemoveLocationChangeTarget(Handle<ILocationHandler> target);
  void DebugRender() const;

  JsonNode FindFlowData(const std::string& flowId) const override;
  void startInitialising() override;

  std::unique_ptr<FlowChart> _flowChart;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  struct Pending {
    // The chart goes on using this very list, so its handlers also pass to a later facade.
    std::shared_ptr<FlowChart::HandlerList> locationChangeTargets = std::make_shared<FlowChart::HandlerList>();
    OrderedMap<std::string, JsonNode> flowVariables;
    OrderedMap<std::string, FlowChart::DFlowConditionFunc> flowConditions;
  };

  // The first builds the chart, and the second starts it.
  void Initialize1();
  void Initialize2();
  JsonNode LoadFlowData() const;
  void InitSubFlowData();

  static RunLocal<Pending> _pending;

  bool _isOldGlobalLinkBehaviour = false;
  std::shared_ptr<TextResource> _flowSourceData;
  std::string _flowVarPrefix = "[";
  std::string _flowVarSuffix = "]";
  std::vector<SubFlowSource> _subFlowSources;

  OrderedMap<std::string, JsonNode> _subFlowData;

  VELTO_REFLECT(FlowFacade, InitialisationObject, _isOldGlobalLinkBehaviour, _flowSourceData, _flowVarPrefix,
                _flowVarSuffix, _subFlowSources)
};
