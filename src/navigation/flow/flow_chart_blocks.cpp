/*
 * Carries out the orders written in a location's JSON block: bookmarks, history, variables and
 * quitting come first, then a move to another location. RunLocationBlock drives this. It applies
 * the shared orders, tries a link or pass-through, and turns to a sub-flow only when that attempt
 * returns false. Entering a sub-flow copies its locations into _flowData beneath the current
 * location and records in _rootLocations where its history starts, which GoBack and ClearHistory
 * rely on later.
 */
#include "core/data/json/json_editing.h"
#include "navigation/flow/flow_chart.h"
#include "navigation/flow/flow_json.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

using FlowJson::Get;
using FlowJson::GetBool;
using FlowJson::GetString;

void FlowChart::HandleExternalFlowControl(JsonNode flowControl) { RunLocationBlock(flowControl, "", nullptr); }

void FlowChart::RunLocationBlock(const JsonNode& flowControl, const std::string& link, const JsonNode& linkData) {
  if (!flowControl) return;
  HandleFlowControl(flowControl, true);

  // The depth counts runs nested inside one another, so a chain of links that keeps re-entering
  // this method ends with an error instead of exhausting the stack. The shared orders of the block
  // have already been applied by then.
  if (_automaticLinkDepth == MOST_CHAINED_CHANGES) {
    return Log::Error(Format("{}Automatic links go round in circles, stopping at [{}]", _pLogTag(), _currentLocation));
  }
  ++_automaticLinkDepth;
  // Lowers the count on whichever way the method is left, so only nested runs add up and not
  // successive ones.
  const ScopeExit leave([this] { --_automaticLinkDepth; });
  if (!HandleFlowControlFollowLink(flowControl, link)) HandleFlowControlSubFlow(flowControl, link, linkData);
}

// The orders that a link's block shares with a location's.
void FlowChart::HandleFlowControl(const JsonNode& flowControl, bool isNextLocationAdded) {
  if (const auto bookmark = GetString(flowControl, "bookmark")) SetBookmark(*bookmark);
  // A text names the place to bookmark, while true bookmarks the current location.
  if (GetBool(flowControl, "bookmark") == true) SetBookmark(_currentLocation);
  HandleHistoryOrders(flowControl, isNextLocationAdded);
  HandleVariableOrders(flowControl);
  if (GetBool(flowControl, "quit") == true) _onFlowControlQuit();
}

void FlowChart::HandleHistoryOrders(const JsonNode& flowControl, bool isNextLocationAdded) {
  const JsonNode clear = Get(flowControl, "clearHistory");
  // A bare true clears without naming new entries, false does nothing, and a text or an array
  // lists the entries that the history restarts with. Those names are resolved at the level that
  // contains the current location.
  if (clear.Is(JsonType::String) || clear.Is(JsonType::Array) || (clear.Is(JsonType::Boolean) && clear.AsBool())) {
    const std::string level = GetParentLocation(_currentLocation);
    std::vector<std::string> initLocations;
    for (const JsonNode& name : FlowJson::OneOrMany(clear)) {
      if (name.Is(JsonType::String)) initLocations.push_back(GetGlobalLocation(name.AsString(), level));
    }
    ClearHistory(std::move(initLocations), isNextLocationAdded);
  }

  // The older key counts only when forgetThisLocation gives no Boolean, so an explicit false wins
  // over removeUsFromStack. This comes after the clearing because ClearHistory may just have
  // pushed the current location again.
  if (GetBool(flowControl, "forgetThisLocation").value_or(GetBool(flowControl, "removeUsFromStack") == true)) {
    ForgetCurrentLocation();
  }
  if (GetBool(flowControl, "forgetThisLocationPrevious") == true) ForgetCurrentLocationPreviousVisits();
}

void FlowChart::HandleVariableOrders(const JsonNode& flowControl) {
  if (const JsonNode order = Get(flowControl, "setFlowCondition")) {
    const JsonNode key = Get(order, "key");
    const std::optional<bool> value = GetBool(order, "value");
    if (key && value) {
      SetFlowCondition(key.ToString(), *value);
    } else {
      Log::Error(Format("{}A flow condition needs a key and a Boolean value", _pLogTag()));
    }
  }

  // Takes one order or a list of them, and passes over an order without a key.
  for (const JsonNode& order : FlowJson::OneOrMany(Get(flowControl, "setFlowVariable"))) {
    const std::string key = GetString(order, "key").value_or("");
    if (!key.empty()) SetFlowVariable(key, Get(order, "value"));
  }
}

bool FlowChart::HandleFlowControlFollowLink(const JsonNode& flowControl, const std::string& sourceLink) {
  const JsonNode order = Get(flowControl, "followLink");
  if (!order) return HandleFlowControlPassThru(flowControl);

  const bool isNameOnly = order.Is(JsonType::String);
  std::optional<std::string> link = isNameOnly ? order.AsString() : GetString(order, "link");
  if (!link) return false;
  // The wildcard stands for the link handed to RunLocationBlock, which is empty for an external
  // order.
  if (link == WILDCARD) link = sourceLink;
  const bool isSearchGlobalLinks = !GetBool(order, "ignoreGlobalLinks").value_or(_isOldGlobalLinkBehaviour);
  if (GetBool(order, "forgetThisLocation") == true) ForgetCurrentLocation();

  // A plain name takes its delay from the frameDelay beside it, and an object from its own delay.
  // Only a Double counts: 2.0 waits two seconds, but an integer 2 is logged and the link is
  // followed at once.
  const JsonNode delay = isNameOnly ? Get(flowControl, "frameDelay") : Get(order, "delay");
  if (!delay.Is(JsonType::Double)) {
    if (delay) Log::Error(Format("{}Ignoring a delay of type {}: write it as in 2.0", _pLogTag(), delay.Type()));
    FollowLink(*link, nullptr, false, isSearchGlobalLinks);
    // Reported as handled even if FollowLink failed, so a sub-flow in the same block is not tried.
    return true;
  }
  if (!_coroutineHandler) {
    Log::Error(Format("{}No co-routine handler set", _pLogTag()));
    return false;
  }
  const auto seconds = static_cast<float>(delay.AsDouble());
  _coroutineHandler->StartRoutine(DelayFollowLink(this, *link, isSearchGlobalLinks, seconds));
  return true;
}

// Never cancelled: it follows the link from wherever the flow is by then.
Routine FlowChart::DelayFollowLink(Handle<FlowChart> chart, std::string link, bool isSearchGlobalLinks, float seconds) {
  // The link is held by value because the caller's string may be gone when the wait ends. The
  // chart may be gone as well, hence the test of its handle afterwards.
  co_await Seconds{seconds};
  if (chart) chart->FollowLink(link, nullptr, false, isSearchGlobalLinks);
}

bool FlowChart::HandleFlowControlPassThru(const JsonNode& flowControl) {
  const std::string target = GetString(flowControl, "passThru").value_or("");
  if (target.empty()) return false;
  // Removed first, so that going back from the target skips this location. It stays removed even
  // if the target cannot be reached.
  ForgetCurrentLocation();
  return GotoLocation(target, GetParentLocation(_currentLocation), LINK_PASS_THRU, nullptr, false);
}

void FlowChart::HandleFlowControlSubFlow(const JsonNode& flowControl, const std::string& link,
                                         const JsonNode& linkData) {
  const JsonNode order = Get(flowControl, "subflow");
  const std::string id = order.Is(JsonType::String)
                             ? order.AsString()
                             : GetString(order, "name").value_or(GetString(order, "id").value_or(""));
  if (id.empty()) return;

  if (!_flowManager) return Log::Error(Format("{}Cannot look up sub-flow data '{}'", _pLogTag(), id));
  const JsonNode subFlowData = _flowManager->FindFlowData(id);
  if (!subFlowData.Is(JsonType::Object)) {
    return Log::Error(Format("{}Bad or missing sub-flow data '{}'", _pLogTag(), id));
  }
  LoadSubFlowLocations(subFlowData, _currentLocation);

  const std::string start = ChooseSubFlowStart(order, subFlowData);
  if (start.empty()) return Log::Error(Format("{}Sub-flow has no start location", _pLogTag()));
  // The host must leave the history before the root index is taken. If the history has three
  // entries and ends with the host, the host is popped, 2 is recorded, and the next entry pushed
  // lands at index 2 as the sub-flow's first.
  ForgetCurrentLocation();
  _rootLocations.push_back(_previousLocations.size());
  AddLocation(_currentLocation + "." + start, link, linkData);
}

std::string FlowChart::ChooseSubFlowStart(const JsonNode& order, const JsonNode& subFlowData) const {
  const JsonNode written = Get(order, "start", JsonType::String);
  // Without a written start the sub-flow's own data decides, with its variables already replaced.
  if (!written) return GetStartLocation(ReplaceFlowVariables(subFlowData));

  const JsonNode start = ReplaceFlowVariables(written);
  if (start.Is(JsonType::String)) return start.AsString();
  Log::Error(Format("{}Expected string flow variable for sub-flow start location", _pLogTag()));
  // Falls back to the text as written, before replacement, when the variable's value is not a
  // text.
  return written.AsString();
}

void FlowChart::LoadSubFlowLocations(const JsonNode& subFlowData, const std::string& parentLocation) {
  if (!subFlowData.Is(JsonType::Object)) return Log::Error(Format("{}Bad or missing sub-flow data", _pLogTag()));
  if (parentLocation.empty()) return Log::Error(Format("{}Cannot load sub-flow into null parent-location", _pLogTag()));

  for (const auto& [name, location] : subFlowData.Members()) {
    if (!location.Is(JsonType::Object)) continue;
    // A deep copy keeps the chart's locations apart from the source data, so the same sub-flow can
    // be loaded under several hosts.
    _flowData.Set(GetGlobalLocation(name, parentLocation), Extensions::DeepCopyJson(location));
  }
}
