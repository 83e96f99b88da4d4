/*
 * Brings the owner to the current path node in stages: UNSET takes the node's position, MOVING
 * walks there, and ARRIVEATNODE either advances to the next node and starts over at UNSET or hands
 * over to the node's own behaviour. FINISHED, entered when there is no way onward or the handover
 * fails, ends the walk.
 */
#include "actors/ai/paths/vcs_behave_traverse_link_default.h"

#include "actors/ai/brain/brain_actor_base.h"

void VCSBehaveTraverseLinkDefault::UpdateState() {
  switch (_stateCurrent) {
    case VCS_TLD_UNSET: return UpdateUnset();
    case VCS_TLD_MOVING: return UpdateMoving();
  }
}

void VCSBehaveTraverseLinkDefault::EnterState() {
  switch (_stateCurrent) {
    case VCS_TLD_UNSET: _moveToPos = Math::ZERO; return;
    case VCS_TLD_MOVING: return CreateMovementTowards(_moveToPos);
    case VCS_TLD_ARRIVEATNODE: return ArriveAtNode();
    case VCS_TLD_FINISHED: return Finish();
  }
}

void VCSBehaveTraverseLinkDefault::UpdateUnset() {
  _moveToPos = _pPathNode()->WorldPos();
  if (!Math::Approximately(_moveToPos, Math::ZERO)) SwitchToState(VCS_TLD_MOVING);
}

void VCSBehaveTraverseLinkDefault::UpdateMoving() {
  // Arrival is tested first, so that standing still at the destination is not taken for a stall.
  if (_ownerBrain->_pIsAtCurrentDestination()) return SwitchToState(VCS_TLD_ARRIVEATNODE);
  if (HasStoppedAfterMoving()) SwitchToState(VCS_TLD_MOVING);
}

void VCSBehaveTraverseLinkDefault::ArriveAtNode() {
  _vcsInfo->_nodeLinkCurrent.reset();
  const PathNode& node = *_pPathNode();
  if (!node._pShouldStopAtNode()) return SwitchToState(AdvanceToNextNode() ? VCS_TLD_UNSET : VCS_TLD_FINISHED);
  if (!_ownerBrain->VogonConstructorScriptPushBehaviour(node.atNodeBehaviour, /*replace=*/true)) {
    SwitchToState(VCS_TLD_FINISHED);
  }
}
