#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "physics/collision/collider_list.h"

class JsonNode;
class TextResource;

namespace VeltoPhysics {

// A node of the tree in which a world finds its static colliders. A partitioned node cuts its rectangle in two along an
// axis, and a collider that straddles the cut is in both halves. One that ends on the cut is on its own side only, so a
// search that just touches it from the other side misses it. A node owns its children, and the world owns the root.
class CollisionTreeNode2d : public Trackable {
 public:
  // An empty identifier leaves the collider out of the document.
  using GetColliderIdFn = std::function<std::string(const Collider2d&)>;
  using GetColliderFn = std::function<ColliderPtr(const std::string& id)>;

  // "Vertical" is the axis that is divided: the cut is the line y = position.
  struct Split {
    bool isVerticalSplit = false;
    float position = 0;
  };

  CollisionTreeNode2d() = default;
  CollisionTreeNode2d(const Bounds2d& parentBounds, bool isParentVerticalSplit, float parentSplitPosition,
                      bool isInfront);

  bool IsVerticalSplit() const { return _isVerticalSplit; }
  float SplitPosition() const { return _position; }
  const Bounds2d& Bounds() const { return _bounds; }
  // Leaves and the root have a list; other nodes only when they were read from a document.
  const ColliderList* Colliders() const { return _colliders ? &*_colliders : nullptr; }
  int NumColliders() const { return static_cast<int>(OwnColliders().size()); }
  // On the greater side of the cut, and on the smaller. Good until the node is unpartitioned or read.
  CollisionTreeNode2d* Infront() const { return _infront.get(); }
  CollisionTreeNode2d* Behind() const { return _behind.get(); }
  bool _isPartitioned() const { return _infront && _behind; }

  // -1 for wholly behind the cut, 1 for wholly in front of it, and 0 for across it.
  int _TestBounds(const Bounds2d& bounds) const;
  // The colliders of the leaves that the bounds meet, each once, from behind to in front. Good until the next call.
  const std::vector<ColliderPtr>& PossibleOverlaps(const Bounds2d& bounds);
  // The same into the caller's own list, which other searches leave alone.
  void PossibleOverlaps(const Bounds2d& bounds, std::vector<ColliderPtr>& overlaps) const;

  // Adding changes no bounds, so what lies outside them is found only after a Refresh.
  void AddCollider(const ColliderPtr& collider);
  void RemoveCollider(ColliderPtr collider);
  bool ContainsCollider(const Collider2d& collider) const { return _colliders && _colliders->Contains(collider); }
  // Into this node's list only.
  void MergeColliders(std::span<const ColliderPtr> collidersSrc);

  void InitBounds();
  // Splits this node if it holds two colliders, and then, for maxDepth more levels, those with over maxNodeSize.
  void AutoPartition(int maxDepth, int maxNodeSize, bool isRootNode);
  void ManualPartition(bool isVerticalSplit, float splitPosition, bool isKeepColliderList);
  void Unpartition();
  // Makes a leaf let go of its colliders.
  void PreDestroy();
  void Refresh(int maxDepth, int maxNodeSize, bool isRootNode);

  void WriteToFile(const std::filesystem::path& filePath, const GetColliderIdFn& fnGetColliderId) const;
  // Keeps what the document does not mention. A text that is not JSON is logged, changes nothing and gives false.
  bool ReadFromFile(const TextResource* jsonFile, const GetColliderFn& fnGetCollider);

  void DebugRenderColliders(const TransformPointFn& transformPointFn, bool isRenderShapes) const;
  // With a focus node, all others are faint.
  void DebugRenderPartitions(const TransformPointFn& transformPointFn, bool isRenderColliders,
                             const CollisionTreeNode2d* focusNode) const;
  void DebugDump() const { DebugDumpRecursive(0); }

 private:
  static Bounds2d HalfOf(const Bounds2d& bounds, Split split, bool isInfront);
  int SplitAxis() const { return _isVerticalSplit ? 1 : 0; }
  std::span<const ColliderPtr> OwnColliders() const;

  void _FindPossibleOverlaps(const Bounds2d& bounds, uint64_t search, std::vector<ColliderPtr>& overlapContainer) const;
  void PlaceCollider(const ColliderPtr& collider);
  Split _ChooseSplit() const;
  void PlaceColliders(bool isKeepColliderList);

  JsonNode ToJson(const GetColliderIdFn& fnGetColliderId) const;
  void _ReadJson(const JsonNode& json, const GetColliderFn& fnGetCollider);
  void MergeSubtreeInto(CollisionTreeNode2d& ancestor) const;
  void ReadColliders(const JsonNode& ids, const GetColliderFn& fnGetCollider);

  void RenderBounds(const TransformPointFn& transformPointFn, Color color) const;
  void RecursiveDebugRenderPartitions(const TransformPointFn& transformPointFn, const Bounds2d& range,
                                      bool isRenderColliders, const CollisionTreeNode2d* focusNode) const;
  void DebugDumpRecursive(int depth) const;

  bool _isVerticalSplit = false;
  float _position = 0;
  Bounds2d _bounds = Bounds2d::Invalid;
  std::unique_ptr<CollisionTreeNode2d> _infront;
  std::unique_ptr<CollisionTreeNode2d> _behind;
  std::optional<ColliderList> _colliders{std::in_place};
  std::vector<ColliderPtr> _possibleOverlaps;
};

}  // namespace VeltoPhysics
