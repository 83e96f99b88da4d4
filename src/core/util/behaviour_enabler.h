#pragma once

#include "core/util/boolean_state_requests.h"
#include "platform/scene/component.h"

// Drives the enabled flag of another component from prioritised requests. The first request adds one to that
// component's object, where it stays.
class BehaviourEnabler : public Component {
 public:
  static constexpr char LOG_TAG[] = "[BehaviourEnabler] ";

  // Adds or removes a request. Without a source, the component itself is the source.
  static void MakeRequest(Handle<Component> bhv, bool wantRequest, bool wantEnabled,
                          BooleanStateRequests::Source requestSource, int requestPriority);
  static void ClearRequests(Handle<Component> bhv);

  void SetTargetBehaviourEnabled(bool state);
  bool IsTargetBehaviourEnabled() const { return _targetBehaviour && _targetBehaviour->IsEnabled(); }

 private:
  static Handle<BehaviourEnabler> FindFor(Handle<Component> bhv);

  Handle<Component> _targetBehaviour;
  BooleanStateRequests _isEnabledRequests{[this](bool state) { SetTargetBehaviourEnabled(state); },
                                          [this] { return IsTargetBehaviourEnabled(); }, true};

  VELTO_REFLECT(BehaviourEnabler, Component, _targetBehaviour)
};
