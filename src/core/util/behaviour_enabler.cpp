#include "core/util/behaviour_enabler.h"

void BehaviourEnabler::MakeRequest(Handle<Component> bhv, bool wantRequest, bool wantEnabled,
                                   BooleanStateRequests::Source requestSource, int requestPriority) {
  Handle<BehaviourEnabler> enabler = FindFor(bhv);
  if (!enabler) {
    if (!bhv || !wantRequest) return;
    enabler = bhv->Owner().AddComponent<BehaviourEnabler>();
    enabler->_targetBehaviour = bhv;
  }
  if (!requestSource.WasSet()) requestSource = bhv;
  enabler->_isEnabledRequests.RequestState(wantRequest, requestSource, requestPriority, wantEnabled);
}

void BehaviourEnabler::ClearRequests(Handle<Component> bhv) {
  if (const Handle<BehaviourEnabler> enabler = FindFor(bhv)) enabler->_isEnabledRequests.ResetState();
}

void BehaviourEnabler::SetTargetBehaviourEnabled(bool state) {
  if (_targetBehaviour) _targetBehaviour->SetEnabled(state);
}

Handle<BehaviourEnabler> BehaviourEnabler::FindFor(Handle<Component> bhv) {
  if (!bhv) return nullptr;
  for (const auto& component : bhv->Owner().Components()) {
    auto* enabler = dynamic_cast<BehaviourEnabler*>(component.get());
    if (enabler && enabler->_targetBehaviour == bhv) return enabler;
  }
  return nullptr;
}
