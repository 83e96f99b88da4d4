/*
 * Gives each node its group on creation, which the node needs for its links and world position,
 * and finds nodes by index or distance.
 */
#include "actors/ai/paths/path_node_group.h"

#include <algorithm>

void PathNodeGroup::OnCreated() {
  for (int i = 0; i < std::ssize(pathNodes); ++i) {
    pathNodes[i].SetPathNodeGroup(this);
    if (pathNodes[i].isHeadNode) _headNodeIndex = i;
  }
}

Handle<PathNode> PathNodeGroup::GetNode(int index) {
  return index >= 0 && index < std::ssize(pathNodes) ? &pathNodes[index] : nullptr;
}

Handle<PathNode> PathNodeGroup::GetNearestNode(Vector3 point) {
  if (pathNodes.empty()) return nullptr;
  // Between equal distances the earlier node wins.
  return *std::ranges::min_element(pathNodes, {}, [&](const PathNode& node) { return node.GetSqrDist(point); });
}
