/*
 * Builds the FlowChart from its JSON document, hands it whatever was registered beforehand and
 * enters the start location. The static setters look up the registered facade and put their
 * arguments in _pending while there is none. Initialize1 creates the chart, registers the facade
 * and then empties the pending values into it; Initialize2 loads the sub-flow documents and starts
 * the flow. With a start-up queue both steps run in startInitialising, otherwise the first runs in
 * OnCreated and the second on the first frame.
 */
#include "navigation/flow/flow_facade.h"

#include <utility>

#include "core/data/json/json_access.h"
#include "core/services/facades.h"
#include "core/startup/initialisation_facade.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"

RunLocal<FlowFacade::Pending> FlowFacade::_pending;

void FlowFacade::AddLocationHandler(Handle<ILocationHandler> handler) {
  const Handle<FlowFacade> facade = Facades<FlowFacade>::Instance();
  facade ? facade->AddLocationChangeTarget(handler) : _pending->locationChangeTargets->push_back(handler);
}

// While values are pending, a later one for the same name replaces the earlier.
void FlowFacade::SetFlowVariable(const std::string& name, const JsonNode& value) {
  const Handle<FlowFacade> facade = Facades<FlowFacade>::Instance();
  if (!facade) {
    _pending->flowVariables[name] = value;
  } else if (facade->_flowChart) {
    facade->_flowChart->SetFlowVariable(name, value);
  }
}

void FlowFacade::SetFlowCondition(const std::string& name, FlowChart::DFlowConditionFunc func) {
  const Handle<FlowFacade> facade = Facades<FlowFacade>::Instance();
  if (!facade) {
    _pending->flowConditions[name] = std::move(func);
  } else if (facade->_flowChart) {
    facade->_flowChart->SetFlowCondition(name, std::move(func));
  }
}

void FlowFacade::SetFlowCondition(const std::string& name, bool value) {
  SetFlowCondition(name, FlowChart::DFlowConditionFunc([value] { return value; }));
}

bool FlowFacade::ManualChangeLocation(const std::string& newLocation, const std::string& linkName,
                                      const JsonNode& linkData) {
  return _flowChart && _flowChart->AddLocation(newLocation, linkName, linkData);
}

void FlowFacade::CurrentLocation(const std::string& location) {
  if (_flowChart) _flowChart->_pCurrentLocation(location);
}

void FlowFacade::SetStartLocation() {
  if (_flowChart) _flowChart->SetStartLocation();
}

void FlowFacade::RehandleCurrentLocation() {
  if (_flowChart) _flowChart->RehandleCurrentLocation();
}

void FlowFacade::ForgetCurrentLocation() {
  if (_flowChart) _flowChart->ForgetCurrentLocation();
}

void FlowFacade::ClearHistory(const std::string& initLocation) {
  if (_flowChart) _flowChart->ClearHistory(initLocation);
}

// Unlike AddLocationHandler, this keeps nothing for later: without a chart the target is dropped.
void FlowFacade::AddLocationChangeTarget(Handle<ILocationHandler> target) {
  if (_flowChart) _flowChart->AddLocationChangeHandler(target);
}

void FlowFacade::RemoveLocationChangeTarget(Handle<ILocationHandler> target) {
  if (_flowChart) _flowChart->RemoveLocationChangeHandler(target);
}

void FlowFacade::DebugRender() const {
  if (_flowChart) _flowChart->DebugRender();
}

// Null for an unknown id, and for every id until InitSubFlowData has run.
JsonNode FlowFacade::FindFlowData(const std::string& flowId) const {
  const JsonNode* data = _subFlowData.Find(flowId);
  return data ? *data : nullptr;
}

void FlowFacade::startInitialising() {
  // The chart exists already if OnCreated found no queue and built it.
  if (!_flowChart) Initialize1();
  _currentState = InitialisationState::FINISHED;  // first, so that a handler's error cannot start the flow twice
  Initialize2();
}

void FlowFacade::OnCreated() {
  Owner().KeepAcrossScenes();
  // Without a queue the chart is built but not started, so other components can still add handlers
  // and variables before the first frame.
  InitialisationFacade::_pExists() ? InitialisationObject::OnCreated() : Initialize1();
}

void FlowFacade::OnFirstFrame() {
  if (_currentState != InitialisationState::WAITING_TO_START) return;
  // The queue may have come into being since this woke. Joining it twice is harmless.
  InitialisationFacade::_pExists() ? InitialisationFacade::Instance()->addToQueue(this) : startInitialising();
}

void FlowFacade::OnDestroyed() {
  InitialisationObject::OnDestroyed();
  // Another facade may have registered since, and must stay. Once none is registered, the static
  // setters collect in _pending again.
  if (Facades<FlowFacade>::Instance() == this) Facades<FlowFacade>::Register(nullptr);
}

void FlowFacade::Initialize1() {
  _flowChart = std::make_unique<FlowChart>("FlowFacade", LoadFlowData(), this);
  _flowChart->_pOnFlowControlQuit([] {
    Log::Message("Quitting Application");
    Application::Quit();
  });
  _flowChart->ReplaceLocationChangeHandlersList(_pending->locationChangeTargets);
  _flowChart->_pCoroutineHandler(this);
  _flowChart->_pFlowVarPrefix(_flowVarPrefix);
  _flowChart->_pFlowVarSuffix(_flowVarSuffix);
  _flowChart->_pIsOldGlobalLinkBehaviour(_isOldGlobalLinkBehaviour);
  // Must come after the chart is made and before the setters below. They look the facade up, and
  // without it would put the values straight back into _pending.
  Facades<FlowFacade>::Register(this);

  SetFlowVariable("PLATFORM", JsonNode(PLATFORM));
  // The exchange empties the pending map, so these values go to this chart only, whereas the
  // handler list stays shared.
  for (const auto& [name, value] : std::exchange(_pending->flowVariables, {})) SetFlowVariable(name, value);
  for (const auto& [name, func] : std::exchange(_pending->flowConditions, {})) SetFlowCondition(name, func);
}

void FlowFacade::Initialize2() {
  // Comes first because the chart gets its sub-flow documents through FindFlowData.
  InitSubFlowData();
  SetStartLocation();
}

// Null if the source is unset or empty; the chart is built even so.
JsonNode FlowFacade::LoadFlowData() const {
  if (_flowSourceData && !_flowSourceData->Contents().empty()) {
    return Extensions::LoadJsonOrLog(_flowSourceData->Contents());
  }
  Log::Warning("[FlowFacade] No flow source data!", this);
  return nullptr;
}

void FlowFacade::InitSubFlowData() {
  _subFlowData.Clear();
  for (const auto& [id, source] : _subFlowSources) {
    // Entries without an id or source are skipped, and of two with the same id the later wins.
    if (!id.empty() && source) _subFlowData[id] = Extensions::LoadJsonOrLog(source->Contents());
  }
}
