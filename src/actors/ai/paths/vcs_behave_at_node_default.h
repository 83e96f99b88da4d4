#pragma once

#include "actors/ai/paths/vcs_behave_base.h"

// Stands at a path node for its stop time, and then hands over to the behaviour of a link that leaves it.
class VCSBehaveAtNodeDefault : public VCSBehaveBase {
 public:
  enum STATE { VCS_AND_UNSET, VCS_AND_STANDING, VCS_AND_LEAVENODE, VCS_AND_FINISHED, NUM_VCS_AND_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::VCS_AT_NODE_DEFAULT; }

 protected:
  void UpdateState() override;
  void EnterState() override;

 private:
  void LeaveNode();

  float _timeAtNode = 0;
};
