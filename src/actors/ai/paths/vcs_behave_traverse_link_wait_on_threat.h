#pragma once

#include "actors/ai/paths/vcs_behave_traverse_link_default.h"

// Walks a link, but halts for as long as the brain has a target.
class VCSBehaveTraverseLinkWaitOnThreat : public VCSBehaveTraverseLinkDefault {
 public:
  enum STATE { VCS_TLD_WAITING_ON_THREAT = VCSBehaveTraverseLinkDefault::NUM_VCS_TLD_STATES, NUM_VCS_TLD_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::VCS_TRAVERS_LINK_WAIT_ON_THREAT; }

 protected:
  void UpdateState() override;
  void EnterState() override;
};
