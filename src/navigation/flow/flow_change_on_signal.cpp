/*
 * Passes its link to the flow facade, and does nothing without either.
 */
#include "navigation/flow/flow_change_on_signal.h"

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"

void FlowChangeOnSignal::OnSignal() {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  if (flow && !_link.empty()) flow->FollowLink(_link);
}
