/*
 * Waits out a random stop time, then picks the next node and asks the brain to put the chosen
 * link's behaviour in its place. When there is no way onward or the push fails, it finishes, which
 * exits the script.
 */
#include "actors/ai/paths/vcs_behave_at_node_default.h"

#include "actors/ai/brain/brain_actor_base.h"
#include "platform/geometry/random.h"

void VCSBehaveAtNodeDefault::UpdateState() {
  // The stop time is first checked on the update after this one.
  if (_stateCurrent == VCS_AND_UNSET) return SwitchToState(VCS_AND_STANDING);
  if (_stateCurrent == VCS_AND_STANDING && _timerState >= _timeAtNode) SwitchToState(VCS_AND_LEAVENODE);
}

void VCSBehaveAtNodeDefault::EnterState() {
  switch (_stateCurrent) {
    case VCS_AND_STANDING: _timeAtNode = Random::Float(_pPathNode()->stopTimeMin, _pPathNode()->stopTimeMax); return;
    case VCS_AND_LEAVENODE: return LeaveNode();
    case VCS_AND_FINISHED: return Finish();
  }
}

void VCSBehaveAtNodeDefault::LeaveNode() {
  if (!AdvanceToNextNode()) return SwitchToState(VCS_AND_FINISHED);
  const int linkBehaviour = _pPathNodeLink()->traverseLinkBehaviour;
  if (!_ownerBrain->VogonConstructorScriptPushBehaviour(linkBehaviour, /*replace=*/true)) {
    SwitchToState(VCS_AND_FINISHED);
  }
}
