#pragma once

#include "actors/ai/paths/vcs_behave_base.h"

// Walks to the current path node and hands over to that node's behaviour. From a node without a stop time it walks on
// by itself, whichever behaviour the next link names. A node at the world's origin cannot be walked to.
class VCSBehaveTraverseLinkDefault : public VCSBehaveBase {
 public:
  enum STATE { VCS_TLD_UNSET, VCS_TLD_MOVING, VCS_TLD_ARRIVEATNODE, VCS_TLD_FINISHED, NUM_VCS_TLD_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::VCS_TRAVERS_LINK_DEFAULT; }

 protected:
  void UpdateState() override;
  void EnterState() override;

 private:
  void UpdateUnset();
  void UpdateMoving();
  void ArriveAtNode();

  Vector3 _moveToPos;
};
