#pragma once

#include <optional>

#include "actors/ai/behaviours/behave_with_states.h"
#include "actors/ai/paths/vcs_info.h"

// The base of the behaviours that carry an actor along a scripted path, each replacing the last on the MOVE stack.
// Their states run only while there is a current node.
class VCSBehaveBase : public BehaveWithStates {
 public:
  bool _pIsVcsBehaviour() const override { return true; }
  bool _pShouldUpdate() const override;
  Handle<VcsInfo> _pVcsInfo() const { return _vcsInfo; }
  void _pVcsInfo(Handle<VcsInfo> vcsInfo) { _vcsInfo = vcsInfo; }
  Handle<PathNode> _pPathNode() const { return _vcsInfo ? _vcsInfo->_pathNodeCurrent : nullptr; }
  std::optional<NodeLink> _pPathNodeLink() const { return _vcsInfo ? _vcsInfo->_nodeLinkCurrent : std::nullopt; }

  // Ends the whole walk.
  void Finish() override;

 protected:
  void OnUpdate() override;
  void OnShutdown() override;

  // Makes a linked node the current one, avoiding the way back. False when there is no way onward.
  bool AdvanceToNextNode();

  Handle<VcsInfo> _vcsInfo;
};
