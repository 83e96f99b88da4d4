// How the brain enters and leaves a scripted path.

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/behave_pool.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "actors/ai/paths/path_node_group.h"
#include "actors/ai/paths/vcs_behave_base.h"
#include "platform/base/log.h"

bool BrainActorBase::VogonConstructorScriptEnter(Handle<PathNodeGroup> group) {
  if (!_ownerActor || !group || _behaviour.empty()) return false;
  // Made once and afterwards just reset, so the handle that behaviours are given stays good from
  // walk to walk.
  if (!_vcsInfo) _vcsInfo.emplace();
  const Handle<PathNode> head = group->GetHeadNode();
  _vcsInfo->_pathNodePrevious = nullptr;
  _vcsInfo->_pathNodeCurrent = head;
  if (!head || head->atNodeBehaviour == EBehaviourCore::NONE) return false;
  // The owner is moved first because the push runs the behaviour's InitialiseData, which then
  // finds it on the head node.
  _ownerActor->_pPosition(head->WorldPos());
  return VogonConstructorScriptPushBehaviour(head->atNodeBehaviour, /*replace=*/false);
}

bool BrainActorBase::VogonConstructorScriptPushBehaviour(int behaviour, bool replace) {
  if (_behaviour.empty()) return false;
  // Pushed as an object, not by id, so that the path info can be set before InitialiseData runs.
  const std::shared_ptr<BehaveBase> instance = BehavePool::_pInstance().GetBehaviour(behaviour, *this);
  if (!instance) return false;
  if (instance->_pIsVcsBehaviour()) {
    // Throws std::bad_cast when a behaviour reports itself as Vcs without deriving from
    // VCSBehaveBase.
    dynamic_cast<VCSBehaveBase&>(*instance)._pVcsInfo(_pVcsInfo());
  } else {
    Log::Warning(
        Format("BrainActorBase::VogonConstructorScriptPushBehaviour - was are entering a VCScript but are popping a "
               "non Vcs behaviour this should not happen, Behaviour: {}",
               behaviour));
  }
  PushBehaviour(instance, EBType::MOVE, replace);
  return true;
}

void BrainActorBase::VogonConstructorScriptExit() {
  if (!_vcsInfo) return;
  // Has to be read before the Reset below. Without a current node the old home stays.
  if (_vcsInfo->_pathNodeCurrent) _homePosition = _vcsInfo->_pathNodeCurrent->WorldPos();
  _vcsInfo->Reset();
}
