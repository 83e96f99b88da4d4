/*
 * Adds a waiting state to the default walk: a target that appears on the way stops all movement,
 * and once it is gone MOVING is entered again, which sets out anew for the same _moveToPos.
 */
#include "actors/ai/paths/vcs_behave_traverse_link_wait_on_threat.h"

#include "actors/ai/brain/brain_actor_base.h"

void VCSBehaveTraverseLinkWaitOnThreat::UpdateState() {
  const bool isThreatened = _ownerBrain->_pHasTargetValid();
  // At the destination a threat no longer counts, so arrival goes ahead.
  const bool isUnderWay = _stateCurrent == VCS_TLD_MOVING && !_ownerBrain->_pIsAtCurrentDestination();
  if (isUnderWay && isThreatened) return SwitchToState(VCS_TLD_WAITING_ON_THREAT);
  if (_stateCurrent == VCS_TLD_WAITING_ON_THREAT && !isThreatened) return SwitchToState(VCS_TLD_MOVING);
  VCSBehaveTraverseLinkDefault::UpdateState();
}

void VCSBehaveTraverseLinkWaitOnThreat::EnterState() {
  if (_stateCurrent == VCS_TLD_WAITING_ON_THREAT) return _ownerBrain->StopAllMovement();
  VCSBehaveTraverseLinkDefault::EnterState();
}
