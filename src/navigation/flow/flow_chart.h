#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/json/json_node.h"
#include "core/util/callback_slot.h"
#include "navigation/flow/flow_manager.h"
#include "navigation/flow/location_handler.h"
#include "platform/base/handle.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/routine.h"

class Component;

// A flow document (docs/flow.md) and the player's place in it: the current location, the history, the bookmark, and the
// variables and conditions that steer its links. The FlowFacade owns the application's chart.
//
// Whatever changes location answers true when a change was made or begun, and takes its arguments by value: the change
// may overwrite what they were read from.
class FlowChart : public Trackable {
 public:
  using DFlowConditionFunc = std::function<bool()>;
  using HandlerList = std::vector<Handle<ILocationHandler>>;

  static constexpr char BACK_LINK[] = "<<";
  static constexpr char WILDCARD[] = "*";  // any link, the arriving link, or the bookmark, by where it stands
  static constexpr char PREVIOUS_LOCATION[] = "..";
  static constexpr char EXIT_FLOW[] = "^";
  static constexpr char LOCATION_IGNORE_LINK[] = "!";
  static constexpr char LINK_PASS_THRU[] = "PASS_THRU";
  static constexpr char LOG_TAG[] = "[FlowChart] ";
  static constexpr char platform[] = "mobile";  // the key of legacy platform links
  // Automatic links in a row, or redirects of one change, beyond which they are taken to go round in circles.
  static constexpr int MOST_CHAINED_CHANGES = 64;

  // The document is shared, not copied, and sub-flows are written into it. The manager, if any, outlives the chart.
  FlowChart(std::string flowId, const JsonNode& flowData, const IFlowManager* flowManager);

  static std::string GetStartLocation(const JsonNode& flowData);
  // "A.B" for "A.B.C", and empty at the top level.
  static std::string GetParentLocation(const std::string& location);
  static std::string GetGlobalLocation(const std::string& location, const std::string& parentLocation);

  const std::string& _pFlowId() const { return _flowId; }
  const JsonNode& _pJson() const { return _flowData; }
  std::string _pLogTag() const;
  void _pCoroutineHandler(Handle<Component> handler) { _coroutineHandler = handler; }
  void _pFlowVarPrefix(std::string prefix) { _flowVarPrefix = std::move(prefix); }
  void _pFlowVarSuffix(std::string suffix) { _flowVarSuffix = std::move(suffix); }
  void _pIsOldGlobalLinkBehaviour(bool isOld) { _isOldGlobalLinkBehaviour = isOld; }
  void _pOnFlowControlQuit(std::function<void()> action) { _onFlowControlQuit = std::move(action); }

  const std::string& _pCurrentLocation() const { return _currentLocation; }
  // Enters the location, unless it is the current one.
  void _pCurrentLocation(std::string location);
  // A copy with the variables filled in. It is replaced, never changed, so it is safe to keep.
  JsonNode _pCurrentLocationData();
  JsonNode _pCurrentLocationLinks();

  bool FollowLink(std::string link);
  // The override is the link itself, or an Array of links to choose from.
  bool FollowLink(std::string link, JsonNode linkDataOverride, bool isForceRootGlobalLink, bool isSearchGlobalLinks);
  // Only under the old global-link behaviour.
  bool FollowGlobalLink(std::string name);
  // Takes any form of target: a name within `linkSpace`, "..", "^", "*" or "!".
  bool GotoLocation(std::string location, std::string linkSpace, std::string link, JsonNode linkData,
                    bool isForceRootGlobalLink);
  bool GoBack() { return FollowLink(BACK_LINK); }
  // One step when `toLocation` is empty.
  bool GoBack(std::string linkName, JsonNode linkData, std::string toLocation);
  bool FollowBookmark(std::string linkName, JsonNode linkData);
  void SetBookmark(std::string location) { _bookmark = std::move(location); }
  // Follows the link from the location that hosts the current sub-flow, without entering that one.
  bool ExitSubFlow(std::string link);

  // Enters a location by its full name. An unknown one becomes current too, but stays out of the history.
  bool AddLocation(std::string location, std::string linkName, JsonNode linkData);
  bool ManualChangeLocation(std::string newLocation, std::string linkName, JsonNode linkData);
  void SetStartLocation();
  void RehandleCurrentLocation();

  // Oldest first. It ends with the current location, except while the handlers are being told or when that is
  // forgotten.
  std::span<const std::string> History() const { return _previousLocations; }
  std::optional<std::string> _pPreviousLocation() const { return PeekLocation(); }
  // Where the entries of the innermost sub-flow begin.
  size_t _pCurrentRootLocationIndex() const { return _rootLocations.empty() ? 0 : _rootLocations.back(); }
  void PushLocation(std::string location) { _previousLocations.push_back(std::move(location)); }
  std::optional<std::string> PopLocation();
  std::optional<std::string> PeekLocation() const;
  // The last entry does not count.
  bool IsLocationInHistory(const std::string& location) const;
  // Within the innermost sub-flow only. Empty names are left out.
  void ClearHistory(std::string initLocation = {});
  void ClearHistory(std::vector<std::string> initLocations, bool isAddCurrentLocation);
  void ForgetCurrentLocation();
  void ForgetCurrentLocationPreviousVisits();

  void AddLocationChangeHandler(Handle<ILocationHandler> target);
  void RemoveLocationChangeHandler(Handle<ILocationHandler> target);
  // The list is shared from then on, and its priorities are not checked.
  void ReplaceLocationChangeHandlersList(std::shared_ptr<HandlerList> list);
  void NotifyLocationChangeHandlers(std::string previous);

  void SetFlowVariable(const std::string& name, const JsonNode& value);
  JsonNode GetFlowVariable(const std::string& name) const;
  void SetFlowCondition(const std::string& name, bool value);
  void SetFlowCondition(const std::string& name, DFlowConditionFunc eval) { _flowConditions[name] = std::move(eval); }
  bool GetFlowCondition(const std::string& name) const { return TryGetFlowCondition(name, false).value_or(false); }
  std::optional<bool> TryGetFlowCondition(const std::string& name, bool isTryFlowVars) const;
  // A deep copy in which every String that refers to a variable is replaced, whole, by the variable's value.
  JsonNode ReplaceFlowVariables(const JsonNode& data) const;
  std::optional<std::string> ParseFlowVariableId(std::string_view text) const;
  // Both give a missing node for what cannot be evaluated.
  JsonNode EvaluateFlowExpression(const JsonNode& exprData) const;
  JsonNode EvaluateFlowFunction(const std::string& name, const JsonNode& args) const;

  // Runs a flow block as if it were the current location's.
  void HandleExternalFlowControl(JsonNode flowControl);
  void LoadSubFlowLocations(const JsonNode& subFlowData, const std::string& parentLocation);

  void OutputHandlerDebug() const;
  // Call it from OnGUI.
  void DebugRender() const;

 private:
  JsonNode FindLocation(const std::string& location) const;
  void CacheLocationData(const std::string& location);
  Handle<ILocationHandler> NextHandlerBelow(int priority) const;
  bool TellHandler(ILocationHandler& handler, const std::string& previous, bool mayRedirect);

  JsonNode FindLink(const std::string& link, std::string& linkSpace, bool isSearchGlobalLinks);
  JsonNode FindGlobalLink(const std::string& link, std::string& parentLocation) const;
  std::string ResolveLocation(const JsonNode& linkData) const;
  bool ResolveConditionalLink(const JsonNode& linkData, const JsonNode& condData) const;
  bool ResolveSwitchLink(const JsonNode& linkData, const JsonNode& switchData) const;
  JsonNode GetSwitchLinkLocationData(const JsonNode& switchData, JsonNode caseValueData) const;
  bool TakeBranch(const JsonNode& linkData, const JsonNode& branch) const;

  void RunLocationBlock(const JsonNode& flowControl, const std::string& link, const JsonNode& linkData);
  void HandleFlowControl(const JsonNode& flowControl, bool isNextLocationAdded);
  void HandleHistoryOrders(const JsonNode& flowControl, bool isNextLocationAdded);
  void HandleVariableOrders(const JsonNode& flowControl);
  bool HandleFlowControlFollowLink(const JsonNode& flowControl, const std::string& sourceLink);
  bool HandleFlowControlPassThru(const JsonNode& flowControl);
  void HandleFlowControlSubFlow(const JsonNode& flowControl, const std::string& link, const JsonNode& linkData);
  std::string ChooseSubFlowStart(const JsonNode& order, const JsonNode& subFlowData) const;
  static Routine DelayFollowLink(Handle<FlowChart> chart, std::string link, bool isSearchGlobalLinks, float seconds);

  std::string _flowId;
  JsonNode _flowData;
  const IFlowManager* _flowManager;
  Handle<Component> _coroutineHandler;  // runs the delayed links
  CallbackSlot _onFlowControlQuit;
  std::string _flowVarPrefix = "[";
  std::string _flowVarSuffix = "]";
  bool _isOldGlobalLinkBehaviour = false;

  std::string _currentLocation;
  bool _hasCurrentLocation = false;
  std::string _currentLinkName;
  JsonNode _currentLinkData;
  std::vector<std::string> _previousLocations;
  std::vector<size_t> _rootLocations;  // for each open sub-flow, the history's length when it was entered
  std::optional<std::string> _bookmark;
  int _automaticLinkDepth = 0;

  std::optional<std::string> _cachedLocation;  // none when the copy is stale
  JsonNode _cachedLocationData;

  std::shared_ptr<HandlerList> _locationChangeHandlers = std::make_shared<HandlerList>();
  bool _isNotifyingHandlers = false;

  OrderedMap<std::string, DFlowConditionFunc> _flowConditions;
  OrderedMap<std::string, JsonNode> _flowVariables;
};
