/*
 * Moves the player between the locations of a flow document. AddLocation makes a name current,
 * tells the handlers, looks up the location's data, pushes the name on the history and runs the
 * location's flow block. Handlers are told one by one from the highest priority down, and one may
 * redirect the change by entering another location meanwhile, which starts the round again. The
 * notifying flag is what tells such a redirect from a change of its own.
 */
#include "navigation/flow/flow_chart.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "navigation/flow/flow_json.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/text/format.h"

FlowChart::FlowChart(std::string flowId, const JsonNode& flowData, const IFlowManager* flowManager)
    : _flowId(std::move(flowId)),
      _flowData(flowData.Is(JsonType::Object) ? flowData : JsonNode::NewObject()),
      _flowManager(flowManager) {
  if (_flowId.empty()) Log::Error("[FlowChart] Must specify an ID for flow chart");
}

std::string FlowChart::GetStartLocation(const JsonNode& flowData) {
  return FlowJson::GetString(flowData, "StartLocation").value_or("");
}

std::string FlowChart::GetParentLocation(const std::string& location) {
  const size_t lastDot = location.rfind('.');
  return lastDot == std::string::npos ? "" : location.substr(0, lastDot);
}

std::string FlowChart::GetGlobalLocation(const std::string& location, const std::string& parentLocation) {
  return parentLocation.empty() ? location : parentLocation + "." + location;
}

std::string FlowChart::_pLogTag() const { return Format("[FlowChart:{}] ", _flowId); }

void FlowChart::_pCurrentLocation(std::string location) {
  // The name starts out empty, so without the flag a first change to an empty name would pass for
  // no change at all.
  if (_hasCurrentLocation && location == _currentLocation) return;
  if (!AddLocation(location, _flowId + ".CurrentLocation", nullptr)) {
    Log::Warning(Format("{}Cannot change to unknown location: {}", _pLogTag(), location));
  }
}

JsonNode FlowChart::_pCurrentLocationData() {
  // An unset cache differs from every name, even the empty one, so resetting it is enough to force
  // a new copy.
  if (_cachedLocation != _currentLocation) CacheLocationData(_currentLocation);
  return _cachedLocationData;
}

JsonNode FlowChart::_pCurrentLocationLinks() {
  const JsonNode data = _pCurrentLocationData();
  if (!data) Log::Error(Format("{}No data for {}", _pLogTag(), _currentLocation));
  return FlowJson::Get(data, "links");
}

JsonNode FlowChart::FindLocation(const std::string& location) const {
  const JsonNode data = location.empty() ? nullptr : _flowData.Find(location);
  return data.Is(JsonType::Object) || data.Is(JsonType::None) ? data : nullptr;  // "{}" reads as None
}

void FlowChart::CacheLocationData(const std::string& location) {
  _cachedLocation = location;
  _cachedLocationData = ReplaceFlowVariables(FindLocation(location));
}

bool FlowChart::AddLocation(std::string location, std::string linkName, JsonNode linkData) {
  // Read before the link's flow block runs, so that nothing the block does to the history alters
  // what the handlers hear.
  const std::string previous = PeekLocation().value_or("");
  HandleFlowControl(FlowJson::Get(linkData, "flow"), false);

  // Set ahead of the check for a running round, because this is how a handler redirects. If it
  // enters "B" during a change to "A", the inner call stops at that check, TellHandler sees the
  // new name, and the outer call pushes only "B".
  _currentLocation = std::move(location);
  _hasCurrentLocation = true;
  _currentLinkName = linkName;
  _currentLinkData = linkData;
  if (_isNotifyingHandlers) return true;  // a redirect, which the change under way completes

  NotifyLocationChangeHandlers(previous);
  // Looked up by the current name and not by the argument, since a redirect may have replaced it.
  const JsonNode data = _pCurrentLocationData();
  if (!data) {
    if (!_currentLocation.empty()) Log::Error(Format("{}No data for {}", _pLogTag(), _currentLocation));
    return false;
  }
  // Pushed only now, so the handlers still see a history without the new location, while the flow
  // block sees one that ends with it.
  PushLocation(_currentLocation);
  RunLocationBlock(FlowJson::Get(data, "flow"), linkName, linkData);
  return true;
}

bool FlowChart::ManualChangeLocation(std::string newLocation, std::string linkName, JsonNode linkData) {
  return AddLocation(std::move(newLocation), std::move(linkName), std::move(linkData));
}

void FlowChart::SetStartLocation() {
  ClearHistory();
  _pCurrentLocation(GetStartLocation(_flowData));
}

void FlowChart::RehandleCurrentLocation() {
  // During a round this does nothing, where a nested notification would log an error.
  if (!_isNotifyingHandlers) NotifyLocationChangeHandlers(_currentLocation);
}

void FlowChart::AddLocationChangeHandler(Handle<ILocationHandler> target) {
  HandlerList& handlers = *_locationChangeHandlers;
  // Null entries have to go first, as the priority check below calls into every handler left.
  std::erase(handlers, nullptr);
  if (!target || std::ranges::count(handlers, target) > 0) return;

  const int priority = target->locationChangePriority();
  // Priorities must be unique because NextHandlerBelow steps strictly downwards: of two handlers
  // at 10, only the first in the list would ever be told.
  if (std::ranges::count(handlers, priority, &ILocationHandler::locationChangePriority) > 0) {
    return Log::Error(Format("Cannot add handler with priority {} as one already exists at that priority", priority));
  }
  handlers.push_back(target);
}

void FlowChart::RemoveLocationChangeHandler(Handle<ILocationHandler> target) {
  std::erase(*_locationChangeHandlers, target);
}

void FlowChart::ReplaceLocationChangeHandlersList(std::shared_ptr<HandlerList> list) {
  // A null list becomes an empty one, so the pointer can be dereferenced everywhere without a
  // check.
  _locationChangeHandlers = list ? std::move(list) : std::make_shared<HandlerList>();
}

void FlowChart::NotifyLocationChangeHandlers(std::string previous) {
  if (_isNotifyingHandlers) return Log::Error("[FlowChart] Nested location change detected! Aborting!");
  _isNotifyingHandlers = true;
  // Clears the flag however the round ends, even by an exception; left set, it would turn every
  // later change into a redirect.
  const ScopeExit clearMark([this] { _isNotifyingHandlers = false; });

  // Going by priority, not by position, lets handlers come and go meanwhile.
  constexpr int TOP = std::numeric_limits<int>::max();
  int upper = TOP;
  int redirects = 0;
  size_t told = 0;
  while (const Handle<ILocationHandler> handler = NextHandlerBelow(upper)) {
    upper = handler->locationChangePriority();
    ++told;
    if (TellHandler(*handler, previous, redirects < MOST_CHAINED_CHANGES)) {
      ++redirects;
      // Everyone has to hear of the new location. With handlers at 30, 20 and 10, a redirect by 20
      // makes 30 the next to be told, then 20 again, then 10.
      upper = TOP;
      told = 0;
    }
  }

  std::erase(*_locationChangeHandlers, nullptr);
  for (; told < _locationChangeHandlers->size(); ++told) Log::Warning("Location Handler NULL -- skipping");
}

Handle<ILocationHandler> FlowChart::NextHandlerBelow(int priority) const {
  Handle<ILocationHandler> next;
  int highest = std::numeric_limits<int>::min();
  for (const Handle<ILocationHandler>& handler : *_locationChangeHandlers) {
    if (!handler) continue;
    const int candidate = handler->locationChangePriority();
    // Keeps the highest priority under the limit, whatever the order of the list. Both bounds are
    // exclusive, so a handler's priority must lie strictly between the limits of int.
    if (candidate <= highest || candidate >= priority) continue;
    next = handler;
    highest = candidate;
  }
  return next;
}

// True when the handler redirected the change.
bool FlowChart::TellHandler(ILocationHandler& handler, const std::string& previous, bool mayRedirect) {
  // A copy, because the handler may overwrite the current location during the call.
  const std::string location = _currentLocation;
  handler.ChangeLocation(previous, _currentLocation, std::string(_currentLinkName), JsonNode(_currentLinkData),
                         _pCurrentLocationData());
  if (_currentLocation == location) return false;

  // A refused redirect is undone below, and the remaining handlers go on with the location this
  // one was told. After 64 accepted redirects, the 65th is refused.
  if (!FindLocation(_currentLocation)) {
    Log::Error(Format("{}Aborted location change to unknown location [{}], reverting to [{}]", _pLogTag(),
                      _currentLocation, location));
  } else if (!mayRedirect) {
    Log::Error(Format("{}Redirects go round in circles, stopping at [{}]", _pLogTag(), location));
  } else {
    return true;
  }
  _currentLocation = location;
  return false;
}
