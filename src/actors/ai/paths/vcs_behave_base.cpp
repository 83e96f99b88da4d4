/*
 * Runs a scripted path's behaviours only once a node has been set, exits the script when one
 * finishes, and steps the walk from node to node.
 */
#include "actors/ai/paths/vcs_behave_base.h"

#include "actors/ai/brain/brain_actor_base.h"

// WasSet, not a plain test, so that OnUpdate still runs once the node is gone and can finish.
bool VCSBehaveBase::_pShouldUpdate() const { return BehaveBase::_pShouldUpdate() && _pPathNode().WasSet(); }

void VCSBehaveBase::OnUpdate() {
  // The group was destroyed under the walker, which would otherwise block its stack for good.
  if (!_pPathNode()) return Finish();
  BehaveWithStates::OnUpdate();
}

void VCSBehaveBase::OnShutdown() {
  _vcsInfo = nullptr;
  BehaveWithStates::OnShutdown();
}

void VCSBehaveBase::Finish() {
  if (_ownerBrain) _ownerBrain->VogonConstructorScriptExit();
  BehaveBase::Finish();
}

bool VCSBehaveBase::AdvanceToNextNode() {
  const auto exit = _pPathNode()->GetRandomNextNodeWithLink(/*allowBacklinks=*/false, _vcsInfo->_pathNodePrevious);
  if (!exit) return false;
  _vcsInfo->_nodeLinkCurrent = exit->link;
  // Coming from A and standing at B with an exit to C, the previous node becomes B and the current
  // one C.
  _vcsInfo->_pathNodePrevious = std::exchange(_vcsInfo->_pathNodeCurrent, exit->node);
  return true;
}
