#pragma once

#include <optional>
#include <vector>

#include "actors/ai/brain/behaviour_ids.h"
#include "platform/base/handle.h"
#include "platform/geometry/vector.h"
#include "platform/reflect/reflect.h"

class PathNodeGroup;

// A one-way link between two nodes of a group.
struct NodeLink {
  int linkToNodeId = 0;  // an index into the group's nodes
  int traverseLinkBehaviour = EBehaviourCore::VCS_TRAVERS_LINK_DEFAULT;

  VELTO_RECORD(NodeLink, linkToNodeId, traverseLinkBehaviour)
};

// One place on a scripted path. Its group owns it; hold it by Handle. A link whose index names no node leads nowhere.
class PathNode : public Trackable {
 public:
  // A way onward.
  struct Exit {
    Handle<PathNode> node;
    NodeLink link;
  };

  void SetPathNodeGroup(Handle<PathNodeGroup> group) { _group = group; }
  bool _pShouldStopAtNode() const { return stopTimeMax != 0; }
  Vector3 WorldPos() const;
  float GetSqrDist(Vector3 point) const { return Math::SqrLength(WorldPos() - point); }

  int GetLinkCount() const { return static_cast<int>(nodeLinkData.size()); }
  Handle<PathNode> GetLinkNode(int linkIndex) const;
  Handle<PathNode> GetNextNode() const { return GetLinkNode(0); }
  // The last of several links is never drawn: it is taken only in place of a backlink just before it.
  std::optional<Exit> GetRandomNextNodeWithLink(bool allowBacklinks, Handle<PathNode> previousNode) const;
  Handle<PathNode> GetRandomNextNode(bool allowBacklinks = true, Handle<PathNode> previousNode = nullptr) const;
  std::optional<Exit> GetNodeAndLinkNearestToDirection(bool allowBacklinks, Handle<PathNode> previousNode,
                                                       Vector3 direction) const;

  Vector3 position;            // in the group's space
  std::vector<int> nodeLinks;  // not read: the links are those of nodeLinkData
  bool isHeadNode = false;
  std::vector<NodeLink> nodeLinkData;
  int atNodeBehaviour = EBehaviourCore::VCS_AT_NODE_DEFAULT;
  // Seconds. With a maximum of 0 the node is passed without stopping.
  float stopTimeMin = 0;
  float stopTimeMax = 0;

 private:
  std::optional<Exit> ExitBy(int linkIndex) const;

  Handle<PathNodeGroup> _group;

  VELTO_RECORD(PathNode, position, nodeLinks, isHeadNode, nodeLinkData, atNodeBehaviour, stopTimeMin, stopTimeMax)
};
