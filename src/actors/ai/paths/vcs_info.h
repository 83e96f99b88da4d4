#pragma once

#include <optional>

#include "actors/ai/paths/path_node.h"

// How far a brain has come along a scripted path. The brain owns it and lends it to the path behaviour that is running.
struct VcsInfo : Trackable {
  void Reset() { *this = {}; }

  bool _isOnVcs = false;                     // for a game to set
  std::optional<NodeLink> _nodeLinkCurrent;  // none while standing
  Handle<PathNode> _pathNodeCurrent;         // stood at, or being walked to
  Handle<PathNode> _pathNodePrevious;
};
