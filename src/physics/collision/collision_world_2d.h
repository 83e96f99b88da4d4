#pragma once

#include "physics/collision/collision_tree_node_2d.h"
#include "physics/collision/contact_manager_2d.h"
#include "physics/collision/ray_2d.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace VeltoPhysics {

// The colliders of one 2D scene, and the contacts between them. Whoever owns it steps it once the colliders have moved,
// and refreshes the static tree when it suits them: the world never does.
//
// Large dynamic colliders are tested against all others, small ones against all but small ones, and static ones only
// against dynamic ones. Everything happens in the order of adding, so the same moves give the same contacts.
// During a step, owners and handlers may query the world, add and remove colliders and be destroyed. They must not step
// or destroy the world.
class CollisionWorld2d : public Trackable {
 public:
  using CollisionFilter = std::function<bool(const Collider2d&, const Collider2d&)>;

  struct RaycastHit {
    ColliderPtr _collider;
    Vector2 _normal;
    Vector2 _position;
    float _length = 0;  // along the ray
  };

  // Which colliders a query looks at.
  struct QueryScope {
    int layer = 0;
    bool isIncludeSmallDynamic = true;
    bool isIncludeLargeDynamic = true;
    bool isIncludeStatic = true;
    bool isIncludeTriggers = true;
  };

  CollisionWorld2d(int maxStaticCollisionTreeDepth, int maxStaticCollisionTreeNodeSize, int maxContactManagerContacts);

  void OnUpdate(float dt);
  void ProcessStaticDynamicChanges();
  void DoCollisionDetection(float dt);
  void DoCollisionDetection(Collider2d& colliderA, Collider2d& colliderB, float dt);
  // By the layer matrix and then the filter.
  bool IsCollisionEnabled(const Collider2d& colliderA, const Collider2d& colliderB) const;

  ContactManager2d::ContactWalk Contacts() { return _contactManager.ActiveContacts(); }
  Event<>& _pOnBeginCollisionDetection() { return _onBeginCollisionDetection; }
  Event<float>& _pOnEndCollisionDetection() { return _onEndCollisionDetection; }

  void _pCollisionFilter(CollisionFilter filter);
  bool IsOcclusionCullingEnabled() const { return _contactManager.IsOcclusionCullingEnabled(); }
  void IsOcclusionCullingEnabled(bool isEnabled) { _contactManager.IsOcclusionCullingEnabled(isEnabled); }
  bool IsStaticCollisionEnabled() const { return _isStaticCollisionEnabled; }
  void IsStaticCollisionEnabled(bool isEnabled) { _isStaticCollisionEnabled = isEnabled; }
  bool IsSmallDynamicCollisionEnabled() const { return _isSmallDynamicCollisionEnabled; }
  void IsSmallDynamicCollisionEnabled(bool isEnabled) { _isSmallDynamicCollisionEnabled = isEnabled; }
  bool IsLargeDynamicCollisionEnabled() const { return _isLargeDynamicCollisionEnabled; }
  void IsLargeDynamicCollisionEnabled(bool isEnabled) { _isLargeDynamicCollisionEnabled = isEnabled; }
  // Costs a look at every collider in every step.
  bool IsStaticDynamicChangesAllowed() const { return _isStaticDynamicChangesAllowed; }
  void IsStaticDynamicChangesAllowed(bool isAllowed) { _isStaticDynamicChangesAllowed = isAllowed; }

  // During a pass these are queued until its end, and the last request for a collider wins. The owner is told even when
  // nothing changes. The contacts of a removed collider end with the next pass.
  void AddCollider(ColliderPtr collider);
  void RemoveCollider(ColliderPtr collider);
  // Counts what is queued as done.
  bool IsColliderAdded(const ColliderPtr& collider) const;

  // Above 0 to add, below 0 to remove.
  int GetColliderPendingAddRemove(const ColliderPtr& collider) const;
  void SetColliderPendingAddRemove(const ColliderPtr& collider, int value);
  void ProcessCollidersPendingAddRemove();

  CollisionTreeNode2d& StaticCollisionTree() { return _staticCollisionTree; }
  int MaxStaticCollisionTreeDepth() const { return _maxStaticCollisionTreeDepth; }
  int MaxStaticCollisionTreeNodeSize() const { return _maxStaticCollisionTreeNodeSize; }
  // Whether a static collider reaches outside the tree, where nothing meets it until the next refresh.
  bool _pIsStaticCollisionTreeDirty() const { return _isStaticCollisionTreeDirty; }
  void AddColliderToStaticCollisionTree(const ColliderPtr& collider);
  void RemoveColliderFromStaticCollisionTree(const ColliderPtr& collider);
  void RefreshStaticCollisionTree();
  // Its colliders collide from then on, but do not count as added.
  void ReadStaticCollisionTree(const TextResource* jsonFile, const CollisionTreeNode2d::GetColliderFn& fnGetCollider);

  // Compares bounds only. Small colliders come first, then large ones, then static ones.
  void FindOverlappingColliders(const Bounds2d& bounds, const QueryScope& scope,
                                std::vector<ColliderPtr>& resultColliders);
  // In the same order, or nearest first. A ray with invalid bounds leaves the list as it was.
  void DoRaycast(const Ray2d& ray, const QueryScope& scope, bool isSortHits, std::vector<RaycastHit>& resultHits);

  // A path down the tree, whose last node stands out when the partitions are drawn.
  Handle<CollisionTreeNode2d> _debugStaticCollisionTreeFocus() const;
  void DebugResetStaticCollisionTreeFocus() { _debugStaticCollisionTreeFocusNodes.clear(); }
  void DebugInitStaticCollisionTreeFocus() { _debugStaticCollisionTreeFocusNodes = {_staticCollisionTree}; }
  void DebugStaticCollisionTreeFocusDown(bool isInfront);
  void DebugStaticCollisionTreeFocusUp();

  void DebugRenderStaticCollision(const TransformPointFn& transformPointFn, bool isRenderColliders, bool isRenderShapes,
                                  bool isRenderPartitions) const;
  void DebugRenderColliders(const TransformPointFn& transformPointFn, bool isRenderShapes) const;
  void DebugRenderContacts(const TransformPointFn& transformPointFn, float normalLength) {
    _contactManager.DebugRenderContacts(transformPointFn, normalLength);
  }

 private:
  // Bounds that are NaN are apart from nothing, so one such collider would meet every other.
  static bool CanTouch(const Collider2d& collider) { return collider.Owner() && collider.Bounds().IsValid(); }

  void _setSafeToAddRemoveColliders(bool isSafe);
  ColliderList& DynamicGroupOf(const Collider2d& collider);
  bool IsInDynamicGroup(const Collider2d& collider) const;
  void AddToGroup(const ColliderPtr& collider);

  void RunDetectionPass(float dt);
  void DetectSmallDynamic(float dt);
  void DetectLargeDynamic(float dt);
  void DetectStatic(float dt);
  void DetectIfEnabled(Collider2d& colliderA, Collider2d& colliderB, float dt, std::string_view counter);

  template <class Visit>
  void ForEachInScope(const Bounds2d& bounds, const QueryScope& scope, Visit&& visit);

  ColliderList _staticColliders;
  ColliderList _largeDynamicColliders;
  ColliderList _smallDynamicColliders;
  OrderedMap<ColliderPtr, int> _collidersPendingAddRemove;
  bool _isSafeToAddRemoveColliders = true;
  bool _isProcessingCollidersPendingAddRemove = false;

  CollisionTreeNode2d _staticCollisionTree;
  int _maxStaticCollisionTreeDepth;
  int _maxStaticCollisionTreeNodeSize;
  bool _isStaticCollisionTreeDirty = false;
  std::vector<Handle<CollisionTreeNode2d>> _debugStaticCollisionTreeFocusNodes;
  std::vector<ColliderPtr> _nearbyStaticColliders;  // the pass's own, so that an owner's query cannot disturb it

  ContactManager2d _contactManager;
  Collision2d::Result _collisionResult;
  std::shared_ptr<const CollisionFilter> _collisionFilter;  // shared with a running call, which may replace it
  bool _isStaticCollisionEnabled = true;
  bool _isSmallDynamicCollisionEnabled = true;
  bool _isLargeDynamicCollisionEnabled = true;
  bool _isStaticDynamicChangesAllowed = false;
  Event<> _onBeginCollisionDetection;
  Event<float> _onEndCollisionDetection;
};

}  // namespace VeltoPhysics
