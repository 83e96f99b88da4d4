/*
 * Turns the links of a path node into ways onward: a given one, a random one, or the one nearest
 * to a direction. The group resolves each index to a node, so a node without a group has no exits.
 * Callers pass the node they came from to avoid turning straight back.
 */
#include "actors/ai/paths/path_node.h"

#include <limits>

#include "actors/ai/paths/path_node_group.h"
#include "platform/geometry/random.h"

Vector3 PathNode::WorldPos() const { return _group ? _group->Owner().TransformPoint(position) : position; }

Handle<PathNode> PathNode::GetLinkNode(int linkIndex) const {
  if (!_group || linkIndex < 0 || linkIndex >= GetLinkCount()) return nullptr;
  return _group->GetNode(nodeLinkData[linkIndex].linkToNodeId);
}

std::optional<PathNode::Exit> PathNode::ExitBy(int linkIndex) const {
  const Handle<PathNode> node = GetLinkNode(linkIndex);
  if (!node) return std::nullopt;
  return Exit{node, nodeLinkData[linkIndex]};
}

std::optional<PathNode::Exit> PathNode::GetRandomNextNodeWithLink(bool allowBacklinks,
                                                                  Handle<PathNode> previousNode) const {
  const int count = GetLinkCount();
  if (count == 0) return std::nullopt;
  const int drawn = Random::Int(0, count - 1);
  // A drawn link that leads nowhere gives nothing at once; only a way back makes the search go on
  // to the others.
  if (allowBacklinks || !previousNode || GetLinkNode(drawn) != previousNode) return ExitBy(drawn);
  if (count < 2) return std::nullopt;
  // Any link that leads somewhere will do now, even another way back.
  for (int step = 1; step <= count; ++step) {
    // With three links and 1 drawn, the steps try 2, 0 and then 1 itself, so the drawn way back
    // comes last.
    if (const std::optional<Exit> exit = ExitBy((drawn + step) % count)) return exit;
  }
  return std::nullopt;
}

Handle<PathNode> PathNode::GetRandomNextNode(bool allowBacklinks, Handle<PathNode> previousNode) const {
  const std::optional<Exit> exit = GetRandomNextNodeWithLink(allowBacklinks, previousNode);
  return exit ? exit->node : nullptr;
}

std::optional<PathNode::Exit> PathNode::GetNodeAndLinkNearestToDirection(bool allowBacklinks,
                                                                         Handle<PathNode> previousNode,
                                                                         Vector3 direction) const {
  std::optional<Exit> nearest;
  float leastAngle = std::numeric_limits<float>::infinity();
  for (int i = 0; i < GetLinkCount(); ++i) {
    const std::optional<Exit> exit = ExitBy(i);
    // Unlike the random choice, this never falls back on a way back.
    if (!exit || (!allowBacklinks && exit->node == previousNode)) continue;
    const float angle = Math::Angle(direction, exit->node->WorldPos() - WorldPos());
    // Equal angles keep the earlier link.
    if (angle < leastAngle) {
      leastAngle = angle;
      nearest = exit;
    }
  }
  return nearest;
}
