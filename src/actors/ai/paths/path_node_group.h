#pragma once

#include <vector>

#include "actors/ai/paths/path_node.h"
#include "platform/scene/component.h"

// A scripted path: a graph of nodes that moves with its object. See BrainActorBase::VogonConstructorScriptEnter.
class PathNodeGroup : public Component {
 public:
  // All three give none when there is no such node.
  Handle<PathNode> GetNode(int index);
  // The last that is flagged, or else the first.
  Handle<PathNode> GetHeadNode() { return GetNode(_headNodeIndex); }
  Handle<PathNode> GetNearestNode(Vector3 point);

  // Fill it before the group wakes.
  std::vector<PathNode> pathNodes;

 protected:
  void OnCreated() override;

 private:
  int _headNodeIndex = 0;

  VELTO_REFLECT(PathNodeGroup, Component, pathNodes)
};
